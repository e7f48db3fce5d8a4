#include "Platform/Physics/Internal/Solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

// From step to step a contact point keeps its two friction impulses but not their directions, which follow the slip.
// So in between they are measured along two axes that depend on the normal alone.

namespace GravenfoldGames::Detail {

namespace {

btManifoldPoint& PointOf(const btSolverConstraint& contact) {
    return *static_cast<btManifoldPoint*>(contact.m_originalContactPoint);
}

void KeepFriction(btManifoldPoint& point) {
    const btVector3 friction = point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                               point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2;
    btPlaneSpace1(point.m_normalWorldOnB, point.m_lateralFrictionDir1, point.m_lateralFrictionDir2);
    point.m_appliedImpulseLateral1 = friction.dot(point.m_lateralFrictionDir1);
    point.m_appliedImpulseLateral2 = friction.dot(point.m_lateralFrictionDir2);
}

btVector3 KeptFriction(const btManifoldPoint& point) {
    btVector3 first, second;
    btPlaneSpace1(point.m_normalWorldOnB, first, second);
    return first * point.m_appliedImpulseLateral1 + second * point.m_appliedImpulseLateral2;
}

}  // namespace

void Solver::Solve(std::span<btPersistentManifold*> manifolds, const btContactSolverInfo& info) {
    // It finds the bodies through the manifolds, so those in free flight cost it nothing.
    solveGroup(nullptr, 0, manifolds.data(), static_cast<int>(manifolds.size()), nullptr, 0, info, nullptr, nullptr);
    for (btPersistentManifold* manifold : manifolds) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) KeepFriction(manifold->getContactPoint(i));
    }
}

void Solver::convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) {
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[i];
        SetFriction(contact, KeptFriction(PointOf(contact)));
    }
}

btScalar Solver::solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                      btPersistentManifold** manifolds, int manifoldCount, btTypedConstraint** joints,
                                      int jointCount, const btContactSolverInfo& info, btIDebugDraw* drawer) {
    const btScalar residual = btSequentialImpulseConstraintSolver::solveSingleIteration(
        iteration, bodies, bodyCount, manifolds, manifoldCount, joints, jointCount, info, drawer);

    // Bullet passes over the friction of a point that bears no load, which would go on pushing a body that lifts off.
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[i];
        if (contact.m_appliedImpulse <= 0) SetFriction(contact, {0, 0, 0});
    }
    return residual;
}

void Solver::SetFriction(const btSolverConstraint& contact, const btVector3& impulse) {
    const btManifoldPoint& point = PointOf(contact);
    auto& rows = m_tmpSolverContactFrictionConstraintPool;
    SetImpulse(rows[contact.m_frictionIndex], impulse.dot(point.m_lateralFrictionDir1));
    SetImpulse(rows[contact.m_frictionIndex + 1], impulse.dot(point.m_lateralFrictionDir2));
}

void Solver::SetImpulse(btSolverConstraint& row, btScalar impulse) {
    const btScalar change = impulse - row.m_appliedImpulse;
    row.m_appliedImpulse = impulse;
    btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
    btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
    a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, change);
    b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, change);
}

}  // namespace GravenfoldGames::Detail
