#include <deque>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "Benchmarks/Formation.h"
#include "Platform/Base/Clock.h"

namespace GravenfoldGames {
namespace {

btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

btTransform At(const Vec3& position) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(position));
}

/// Bullet's solver, which passes over a group with nothing to solve. For such a group the stock one copies every body
/// into a pool of its own and back, only to add the forces and torques to the velocities, which is all that is done
/// here; no body of the yardstick has a gyroscopic term, which it would add as well.
class SolverForLoneBodies final : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                        btTypedConstraint** constraints, int constraintCount, const btContactSolverInfo& info,
                        btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override {
        if (manifoldCount > 0 || constraintCount > 0) {
            return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount,
                                                                   constraints, constraintCount, info, debugDrawer,
                                                                   dispatcher);
        }
        for (int i = 0; i < bodyCount; ++i) {
            if (btRigidBody* body = btRigidBody::upcast(bodies[i])) body->integrateVelocities(info.m_timeStep);
        }
        return 0;
    }
};

enum class Setup {
    Defaults,
    Tuned,  ///< as a careful user would set Bullet up for bodies that fly apart and never touch
};

/// A box is filed at the start of a step, so its bounds in the broadphase may lag one step's travel behind it.
bool IsFiled(const btRigidBody& body) {
    const btBroadphaseProxy* proxy = body.getBroadphaseHandle();
    if (!proxy) return false;
    btVector3 min, max;
    body.getAabb(min, max);
    const btScalar lag = body.getLinearVelocity().length() * FixedStep() + 0.1;  // m, with the contact margin
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(proxy->m_aabbMin[axis] - min[axis]) > lag || std::abs(proxy->m_aabbMax[axis] - max[axis]) > lag)
            return false;
    }
    return true;
}

bool IsOnStation(const btRigidBody& body) {
    return body.isActive() && IsFiled(body) && std::abs(body.getCenterOfMassPosition().y() - Formation::Height) < 5 &&
           (body.getLinearVelocity() - ToBullet(Formation::Velocity)).length() < 3;
}

/// The lift and the weight cancel, so a world that let no force act would keep its station as well. One more step
/// without the lift tells: every box must lose the climb that gravity takes in a step.
bool FallsWithoutLift(btDiscreteDynamicsWorld& world, const std::deque<btRigidBody>& bodies) {
    std::vector<btScalar> climbs;
    for (const btRigidBody& body : bodies) climbs.push_back(body.getLinearVelocity().y());
    world.stepSimulation(FixedStep(), 0);
    const btScalar loss = -world.getGravity().y() * FixedStep();  // m/s
    for (std::size_t i = 0; const btRigidBody& body : bodies) {
        if (std::abs(climbs[i++] - loss - body.getLinearVelocity().y()) > 1e-9) return false;
    }
    return true;
}

/// The formation's boxes in Bullet's ready-made world, each held up by one force.
void StepBoxes(benchmark::State& state, Setup setup) {
    const auto count = static_cast<int>(state.range(0));
    const bool tuned = setup == Setup::Tuned;

    btBoxShape groundShape({Formation::GroundSize / 2, 5, Formation::GroundSize / 2});
    btRigidBody ground(0, nullptr, &groundShape);
    btBoxShape box(ToBullet(Formation::BoxSize) / 2);
    btVector3 inertia;
    box.calculateLocalInertia(Formation::Mass, inertia);
    std::deque<btRigidBody> bodies;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver stockSolver;
    SolverForLoneBodies solverForLoneBodies;
    btConstraintSolver& solver = tuned ? static_cast<btConstraintSolver&>(solverForLoneBodies) : stockSolver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81, 0});
    ground.setWorldTransform(At({0, -5, 0}));
    world.addRigidBody(&ground);

    if (tuned) {
        // Bounds are filed with room for twice the travel of the step before, so a box is filed again every other
        // step, not in every one. More room makes neighbours' bounds overlap, and costs more than it saves.
        broadphase.setVelocityPrediction(4);
        // Only the ground is left out of the update: every box is awake.
        world.setForceUpdateAllAabbs(false);
        // The whole world is one group for the solver, and that group has nothing to solve.
        world.getSimulationIslandManager()->setSplitIslands(false);
    }
    for (int i = 0; i < count; ++i) {
        btRigidBody& body = bodies.emplace_back(Formation::Mass, nullptr, &box, inertia);
        body.setCenterOfMassTransform(At(Formation::PlaceOf(i, count)));
        body.setLinearVelocity(ToBullet(Formation::Velocity));
        body.setActivationState(DISABLE_DEACTIVATION);
        if (tuned) body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        world.addRigidBody(&body);
    }

    const btVector3 lift = world.getGravity() * -Formation::Mass;
    int steps = 0;
    for (auto _ : state) {
        if (++steps % Formation::StepsPerLeg == 0) {
            for (int i = 0; btRigidBody & body : bodies)
                body.setCenterOfMassTransform(At(Formation::PlaceOf(i++, count)));
        }
        for (btRigidBody& body : bodies) body.applyCentralForce(lift);
        world.stepSimulation(FixedStep(), 0);
    }
    if (!std::ranges::all_of(bodies, IsOnStation))
        state.SkipWithError("a box is asleep, unfiled or off its station");
    else if (!FallsWithoutLift(world, bodies))
        state.SkipWithError("a box does not fall when its lift is taken away");
}

/// The yardstick.
void BareStep(benchmark::State& state) {
    StepBoxes(state, Setup::Tuned);
}

void BareStepDefault(benchmark::State& state) {
    StepBoxes(state, Setup::Defaults);
}

BENCHMARK(BareStep)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareStepDefault)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace GravenfoldGames
