#include <deque>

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

/// The yardstick: the formation's boxes in Bullet's ready-made world, each held up by one force.
void BareStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));

    btBoxShape groundShape({Formation::GroundSize / 2, 5, Formation::GroundSize / 2});
    btRigidBody ground(0, nullptr, &groundShape);
    btBoxShape box(ToBullet(Formation::BoxSize) / 2);
    btVector3 inertia;
    box.calculateLocalInertia(Formation::Mass, inertia);
    std::deque<btRigidBody> bodies;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -9.81, 0});
    ground.setWorldTransform(At({0, -5, 0}));
    world.addRigidBody(&ground);

    for (int i = 0; i < count; ++i) {
        btRigidBody& body = bodies.emplace_back(Formation::Mass, nullptr, &box, inertia);
        body.setCenterOfMassTransform(At(Formation::PlaceOf(i, count)));
        body.setLinearVelocity(ToBullet(Formation::Velocity));
        body.setActivationState(DISABLE_DEACTIVATION);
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
}

BENCHMARK(BareStep)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace GravenfoldGames
