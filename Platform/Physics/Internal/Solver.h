#pragma once

#include <span>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace GravenfoldGames::Detail {

/// Bullet's solver, with friction that starts each step where it ended the last, as the normal impulses do. Found anew
/// in a few iterations it always falls short, so that bodies creep down slopes and stacks shake themselves apart.
class Solver final : private btSequentialImpulseConstraintSolver {
public:
    /// `info` must ask for warm starting and for two friction directions.
    void Solve(std::span<btPersistentManifold*> manifolds, const btContactSolverInfo& info);

private:
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** manifolds, int manifoldCount, btTypedConstraint** joints,
                                  int jointCount, const btContactSolverInfo& info, btIDebugDraw* drawer) override;

    void SetFriction(const btSolverConstraint& contact, const btVector3& impulse);
    void SetImpulse(btSolverConstraint& row, btScalar impulse);
};

}  // namespace GravenfoldGames::Detail
