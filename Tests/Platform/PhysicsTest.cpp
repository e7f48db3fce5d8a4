/*
 * Runs small scenes through the physics service and compares the outcome with figures worked out
 * by hand, for steps of 0.02 s, gravity of 9.81 m/s² and a friction of 0.6. The fixture starts a
 * world and builds crates, airframes and ground in it; a test then steps the world and reads the
 * bodies, or what a Recorder heard. Ray and sphere casts query the same colliders. The ray path
 * tests hold a RayPath, with or without a RayNeighbourhood kept between calls, against CastRay for
 * the same stretch of line, down to the bits of the distance.
 */
#include <bit>
#include <functional>
#include <optional>

#include "Platform/Base/CacheCheck.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Contact.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/RigidBody.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames {
namespace {

using testing::ElementsAre;

// Sits on the object whose events a test wants and keeps them in the order they came, so that one
// list shows what was reported and how often.
class Recorder final : public Component, public ContactListener, public TriggerListener {
public:
    void OnContactBegin(const Contact& contact) override { contacts.push_back(contact); }
    void OnOverlapBegin(BoxCollider& visitor, const Ref<RigidBody>&) override {
        // The name goes into a string of its own, so the entry stays readable after the visitor is
        // destroyed.
        overlaps.push_back("+" + visitor.Object().Name());
    }
    void OnOverlapEnd(BoxCollider& visitor, const Ref<RigidBody>&) override {
        overlaps.push_back("-" + visitor.Object().Name());
    }

    std::vector<Contact> contacts;
    std::vector<std::string> overlaps;
};

class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() { world.Start(); }

    // With the default size and a mass of 1500 kg the inertia is 1500 / 12 · (2² + 6²) = 5000
    // kg·m² about x and y, and 1500 / 12 · (2² + 2²) = 1000 kg·m² about z. Resting on a floor, its
    // origin is 1 m up.
    RigidBody& Crate(const Transform& pose, RigidBody::Settings settings = {}, Vec3 size = {2, 2, 6}) {
        SceneObject& object = scene.CreateObject("Crate", pose);
        object.Add<BoxCollider>({.size = size});
        return object.Add<RigidBody>(settings);
    }

    /// A cabin on two thin skids, with a long boom. Its origin is level with the skids' undersides.
    RigidBody& Airframe(const Transform& pose) {
        // Skids 0.1 m high and centred 0.05 m up have their undersides at 0, so an airframe at
        // rest on level ground reads y = 0. The cabin ends at 1.3 - 0.8 = 0.5 m, clear of the
        // ground.
        SceneObject& object = scene.CreateObject("Airframe", pose);
        object.Add<BoxCollider>({.size = {1.6f, 1.6f, 3.2f}, .center = {0, 1.3f, 0.2f}});
        object.CreateChild("Boom", {{0, 1.6f, -3.6f}}).Add<BoxCollider>({.size = {0.3f, 0.3f, 4.4f}});
        for (float x : {-1.0f, 1.0f}) {
            object.CreateChild("Skid", {{x, 0.05f, 0}}).Add<BoxCollider>({.size = {0.1f, 0.1f, 3}});
        }
        return object.Add<RigidBody>({.mass = 1500});
    }

    void AddGround() { CreatePlane(scene, "Ground", {.scale = {100, 1, 100}}); }

    // Initialised before the constructor's body runs, so the service is looked up before the world
    // starts.
    const Physics& physics = world.Service<Physics>();
};

// Without gravity or damping a velocity stays as it was set until a force or a contact changes it,
// so tests can expect simple figures.
constexpr RigidBody::Settings Floating{.mass = 1500, .angularDamping = 0, .useGravity = false};

// A step changes the velocity first and then moves by the new one, so step n falls n · 9.81 ·
// 0.02² m. Over 50 steps that adds up to 5.003 m, against 4.905 m for a continuous fall, and the
// tolerance of 1e-4 tells the two apart.
TEST_F(PhysicsTest, FallsBySemiImplicitStepsWithOrWithoutColliders) {
    RigidBody& crate = Crate({{0, 100, 0}});
    // Has no box to take its mass properties from, yet must fall just like the crate.
    RigidBody& bare = scene.CreateObject("Bare", {{50, 100, 0}}).Add<RigidBody>();
    Step(50);

    for (const RigidBody* body : {&crate, &bare}) {
        EXPECT_NEAR(body->LinearVelocity().y, -9.81f, 1e-5f);
        EXPECT_NEAR(body->Position().y, 100 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-4f);
    }
}

TEST_F(PhysicsTest, ForcesLastOneStepAndActThroughTheInertiaOfTheBox) {
    RigidBody& body = Crate({{10, 0, 0}}, Floating);
    body.AddForceAtPoint({0, 0, 5000}, {10, 1, 0});  // 5000 N·m about x, on 5000 kg·m²
    body.AddForceAtPoint({0, 500, 0}, {11, 0, 0});   // 500 N·m about z, on 1000 kg·m²
    body.AddAcceleration({3, 0, 0});
    body.AddAngularAcceleration({0, 2, 0});
    // Ten steps, yet the velocities expected below are those of one: a force that outlived its
    // step would give more.
    Step(10);

    EXPECT_THAT(body.LinearVelocity(), IsNear(Vec3(3, 500 / 1500.0f, 5000 / 1500.0f) * 0.02f, 1e-6f));
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(1, 2, 0.5f) * 0.02f, 1e-6f));
}

// Damping takes the share damping · 0.02 of the speed in a step: 5 leaves 10 · 0.9 = 9, and 10
// leaves 5 · 0.8 = 4. At 60 the share would be 1.2, so it has to stop at the whole speed or the
// body would turn back. The same case caps a spin of 5 at 2.
TEST_F(PhysicsTest, DampsLimitsAndFreezes) {
    const struct {
        RigidBody::Settings settings;
        float speed, spin;
    } cases[] = {
        {{.linearDamping = 5, .angularDamping = 10}, 9, 4},
        {{.linearDamping = 60, .angularDamping = 0, .maxAngularVelocity = 2}, 0, 2},
        {{.angularDamping = 0, .freezePosition = true}, 0, 5},
        {{.freezeRotation = true}, 10, 0},
        {{.kinematic = true}, 0, 0},
    };
    float x = 0;
    for (const auto& [settings, speed, spin] : cases) {
        // The crates of earlier cases stay in the scene, so each new one stands 50 m further on; x
        // also names the case in a failure.
        RigidBody& body = Crate({{x += 50, 0, 0}}, settings);
        body.SetLinearVelocity({0, 0, 10});
        body.SetAngularVelocity({0, 5, 0});
        Step();
        EXPECT_NEAR(body.LinearVelocity().z, speed, 1e-5f) << x;
        EXPECT_NEAR(body.AngularVelocity().y, spin, 1e-5f) << x;
    }
}

// Colliders count by their volume: the crate's 3 m³ at z = 0 and the weight's 1 m³ at z = 4
// balance at 4 / 4 = 1. The trigger, 9 m up, would raise the centre if it counted.
TEST_F(PhysicsTest, CentreOfMassFollowsTheSolidColliders) {
    RigidBody& body = Crate({{8000, 0, 0}, Euler(0, 90, 0)}, Floating, {1, 1, 3});
    SceneObject& weight = body.Object().CreateChild("Weight", {{0, 0, 4}});
    weight.Add<BoxCollider>();
    body.Object().CreateChild("Sensor", {{0, 9, 0}}).Add<BoxCollider>({.isTrigger = true});
    EXPECT_EQ(body.LocalCenterOfMass(), Vec3(0, 0, 1));
    // The yaw of 90° turns local +z into +x, so 8000 becomes 8001. Floats of this size lie about
    // 0.0005 apart, which the tolerance allows for.
    EXPECT_THAT(body.WorldCenterOfMass(), IsNear(Vec3(8001, 0, 0), 1e-3f));

    weight.SetActive(false);
    EXPECT_EQ(body.LocalCenterOfMass(), Vec3(0));
}

TEST_F(PhysicsTest, APartMayCastWhileItIsTakenOffItsBody) {
    // Casts as soon as it is told of a move, so the query can come while SetParent is still
    // passing colliders from the body to the scenery. The answer is thrown away; what counts is
    // that the cast gets through.
    struct Sensor final : Component {
        void OnMoved() override { GetScene().Service<Physics>().CastRay({}); }
    };
    RigidBody& body = Crate({}, Floating);
    SceneObject& pod = body.Object().CreateChild("Pod", {{0, 0, 9}});
    pod.Add<BoxCollider>();
    pod.Add<Sensor>();
    // A second collider, deeper in the pod, so that more than one has to change hands.
    pod.CreateChild("Fin").Add<BoxCollider>();
    Step();

    pod.SetParent(nullptr);
    EXPECT_EQ(body.LocalCenterOfMass(), Vec3(0));
}

TEST_F(PhysicsTest, FramesSeeAPoseBetweenStepsThatNeverFeedsBack) {
    RigidBody& late = Crate({}, Floating);
    RigidBody& early = Crate({{50, 0, 0}}, Floating);
    late.SetInterpolation(BodyInterpolation::Interpolate);
    early.SetInterpolation(BodyInterpolation::Extrapolate);
    for (RigidBody* body : {&late, &early}) body->SetLinearVelocity({0, 0, 100});

    // One step of 0.02 s runs and 0.005 s, a quarter of a step, is left over. Both bodies have
    // moved 2 m. The interpolated one is shown a quarter of the way from 0 to 2, the extrapolated
    // one 0.005 s ahead, at 2 + 0.5.
    world.Advance(0.025);
    EXPECT_FLOAT_EQ(late.Position().z, 2);
    EXPECT_FLOAT_EQ(late.Object().Position().z, 0.5f);
    EXPECT_FLOAT_EQ(early.Object().Position().z, 2.5f);

    // The new box shifts the centre of mass. Half a step is left over after the next call, so z =
    // 1 comes out only if the pose from before the step was kept.
    late.Object().Add<BoxCollider>({.center = {0, 3, 0}});
    world.Advance(0.005);
    EXPECT_FLOAT_EQ(late.Object().Position().z, 1) << "a change of shape is no teleport";

    // The object is shown at z = 1 here while its body is at 2, so writing the object's whole pose
    // back would move the body.
    late.Object().SetRotation(Euler(0, 45, 0));
    EXPECT_FLOAT_EQ(late.Position().z, 2) << "turning it must not pull it back to where it was shown";

    // The time left over grows to 0.015 s, so no step runs. Both poses that are blended must be at
    // 500, or the object would be shown somewhere on the way there.
    late.Object().SetPosition({0, 0, 500});
    world.Advance(0.005);
    EXPECT_FLOAT_EQ(late.Object().Position().z, 500) << "a teleport must not smear";
}

TEST_F(PhysicsTest, ReportsAContactOnceWithTheSpeedBeforeTheSolver) {
    AddGround();
    RigidBody& body = Crate({{0, 5, 0}}, {.mass = 1500});
    const Recorder& recorder = body.Object().Add<Recorder>();
    // The crate's underside has 4 m to fall. Gravity adds 0.196 m/s a step, which makes about 39.2
    // m/s in the sixth step and 39.4 in the seventh; the tolerance below takes either.
    body.SetLinearVelocity({0, -38, 0});
    RunFor(3);

    // One entry, although the crate goes on lying there: a contact that lasts is not reported
    // again.
    ASSERT_EQ(recorder.contacts.size(), 1u);
    const Contact& contact = recorder.contacts[0];
    // Points up although the crate falls, so it is the ground's velocity as seen from the crate.
    EXPECT_THAT(contact.relativeVelocity, IsNear(Vec3(0, 39.3f, 0), 0.3f));
    EXPECT_NEAR(contact.impulse.y, 1500 * 39.3f, 2000);
    EXPECT_THAT(contact.firstPoint.value().normal, IsNear(Axis::Up));
    EXPECT_NEAR(body.Position().y, 1, 0.005f);
}

TEST_F(PhysicsTest, BodiesPushEachOtherAndKinematicOnesAreNotPushedBack) {
    // Crates 6 m long with their centres 7 m apart leave a gap of 1 m. Equal masses that meet
    // without bouncing share the momentum, so 4 m/s becomes 2 m/s for each.
    RigidBody& striker = Crate({}, Floating);
    RigidBody& struck = Crate({{0, 0, 7}}, Floating);
    striker.SetLinearVelocity({0, 0, 4});
    RigidBody& ram = Crate({{50, 0, 0}}, {.kinematic = true});
    RigidBody& rammed = Crate({{50, 0, 7}}, Floating);
    for (int i = 1; i <= 50; ++i) {
        // 0.1 m in a step of 0.02 s makes 5 m/s, which the rammed crate must take on. The ram
        // itself has to end exactly where it was sent.
        ram.MoveTo({50, 0, 0.1f * static_cast<float>(i)});
        Step();
    }

    EXPECT_NEAR(striker.LinearVelocity().z, 2, 0.05f);
    EXPECT_NEAR(struck.LinearVelocity().z, 2, 0.05f);
    EXPECT_EQ(ram.Position(), Vec3(50, 0, 5));
    EXPECT_NEAR(rammed.LinearVelocity().z, 5, 0.1f);
}

TEST_F(PhysicsTest, AnAirframeRestsWithoutCreepOrJitter) {
    AddGround();
    RigidBody& body = Airframe({{120, 0.3f, -80}, Euler(2, 37, -3)});
    // Forces last one step, so the load is added anew before each. Gravity less the lift leaves
    // 2.01 m/s², and at a friction of 0.6 that can hold 1.2 m/s² sideways, far more than the 0.1
    // asked of it.
    const auto idle = [&] {
        // A rotor at half lever: most of the weight is off the skids, and it tries to twist the airframe.
        body.AddAcceleration({0.1f, 7.8f, 0});
        body.AddAngularAcceleration({0, 0.05f, 0});
        Step();
    };
    // Settles under the full weight first and then for 2 s under the lighter load, so that
    // settling is not taken for creep.
    RunFor(3);
    for (int i = 0; i < 100; ++i) idle();

    const Vec3 position = body.Position();
    const Vec3 nose = body.Rotation() * Axis::Forward;
    EXPECT_NEAR(position.y, 0, 0.005f);
    // These steps last 60 s. A drift just under the speed limit of 1e-3 m/s could add up to 0.06 m
    // in that time, so the pose is compared afterwards as well.
    for (int i = 0; i < 3000; ++i) {
        idle();
        ASSERT_LT(glm::length(body.LinearVelocity()), 1e-3f) << "in step " << i;
    }
    EXPECT_THAT(body.Position(), IsNear(position, 1e-3f));
    EXPECT_THAT(body.Rotation() * Axis::Forward, IsNear(nose, 1e-3f));
}

TEST_F(PhysicsTest, FrictionHoldsOnASlopeUpToItsAngleAndLetsGoAtLiftOff) {
    float x = 0;
    // A friction of 0.6 holds up to atan(0.6) ≈ 31°, so 29° must hold and 33° must slide.
    for (float degrees : {8.0f, 29.0f, 33.0f}) {
        const Quat slope = Euler(degrees, 0, 0);
        CreatePlane(scene, "Slope", {{x += 100, 0, 0}, slope, {5, 1, 100}});
        // The extra turn of 90° lays the skids across the slope.
        RigidBody& body = Airframe({{x, 0, 0}, slope * Euler(0, 90, 0)});
        RunFor(3);
        const Vec3 position = body.Position();
        // Taken after the landing, so that only the speed gained in the next 10 s is judged.
        const float speed = glm::length(body.LinearVelocity());
        RunFor(10);

        // At 33° this is 9.81 · (0.545 - 0.6 · 0.839) ≈ 0.41 m/s², or some 4.1 m/s gained in 10 s.
        // At 8° and 29° it is negative, which means that friction holds.
        const float slip = 9.81f * (std::sin(degrees * DegToRad) - 0.6f * std::cos(degrees * DegToRad));  // m/s²
        if (slip > 0) {
            EXPECT_NEAR(glm::length(body.LinearVelocity()) - speed, slip * 10, 0.1f);
            continue;
        }
        EXPECT_THAT(body.Position(), IsNear(position, 1e-3f)) << degrees;
        // The lift beats gravity by 5 m/s² for one step, which gives 0.1 m/s straight up. A
        // contact that still pushed or held would add a part along the slope or its normal.
        body.AddAcceleration({0, 9.81f + 5, 0});
        Step();
        EXPECT_THAT(body.LinearVelocity(), IsNear(Vec3(0, 0.1f, 0), 0.005f)) << degrees;
    }
}

TEST_F(PhysicsTest, ATwistedStackStandsStill) {
    AddGround();
    RigidBody* top = nullptr;
    // Each cube starts 0.01 m above the one below, shifted by 0.03 m and turned by 40°. Once the
    // gaps have closed, the fourth centre stands at 3.5 m. The loop leaves top on that cube.
    for (float i = 0; i < 4; ++i) top = &Crate({{0.03f * i, 0.5f + 1.01f * i, 0}, Euler(0, 40 * i, 0)}, {}, Vec3(1));
    RunFor(5);
    const Vec3 position = top->Position();
    EXPECT_NEAR(position.y, 3.5f, 0.02f);
    // Compares with the same settled position after every step, so a slow lean fails as surely as
    // a shake.
    for (int i = 0; i < 500; ++i) {
        Step();
        ASSERT_THAT(top->Position(), IsNear(position, 2e-3f)) << "in step " << i;
    }
}

TEST_F(PhysicsTest, ATeleportLeavesItsContactsBehind) {
    CreateCube(scene, "Roof", {.position = {0, 20, 0}, .scale = {20, 1, 20}});
    // The roof's top is at 20.5 m, so the crate starts out resting on it.
    RigidBody& body = Crate({{0, 21.5f, 0}});
    RunFor(1);
    // Now it is in free air below the roof and must fall by one step's worth, 0.0039 m. Contacts
    // kept from the roof could hold it up.
    body.Object().SetPosition({0, 5, 0});
    Step();
    EXPECT_NEAR(body.Position().y, 5 - 9.81f * 0.02f * 0.02f, 1e-4f);
}

TEST_F(PhysicsTest, SkidsStayOnTopOfAThinRoof) {
    // The roof's top is level with y = 0. At 100 m/s a body covers 2 m in a step, ten times the
    // roof's thickness.
    CreateCube(scene, "Roof", {.position = {0, -0.1f, 0}, .scale = {1000, 0.2f, 100}});
    std::vector<RigidBody*> bodies;
    for (float speed = 5; speed <= 100; speed += 5) {
        bodies.push_back(&Airframe({{speed * 4, 1, 0}}));
        bodies.back()->SetLinearVelocity({0, -speed, 0});
    }
    RunFor(2);
    for (const RigidBody* body : bodies) {
        // A resting skid has its centre 0.05 m up, so this fails once a skid has sunk in by half
        // its height.
        for (const SceneObject* part : body->Object().Children()) EXPECT_GT(part->Position().y, 0) << part->Name();
    }
}

TEST(NonFiniteBodyTest, HarmsNoOtherBody) {
    // What the bad bounds would spoil depends on their place among the others.
    for (int lost = 0; lost < 8; ++lost) {
        TestWorld test;
        for (int i = 0; i < 24; ++i) {
            SceneObject& cube = CreateCube(test.scene, "Cube", {{10 * i, 0, 0}});
            RigidBody& body = cube.Add<RigidBody>(Floating);
            // The next step carries the NaN into this body's position. As a step follows each new
            // cube, the later cubes join a world that already holds the bad one.
            if (i == lost) body.SetLinearVelocity(Vec3(std::numeric_limits<float>::quiet_NaN()));
            test.Step();
        }
        for (int i = 0; i < 24; ++i) {
            // Starts 4.5 m above where the cube's top should be. The lost body must not be hit,
            // and each of the others must still be found.
            const auto hit = test.world.Service<Physics>().CastRay({.origin = {10 * i, 5, 0}, .length = 5});
            EXPECT_EQ(hit.has_value(), i != lost) << "body " << i << ", with " << lost << " lost";
        }
    }
}

TEST_F(PhysicsTest, NothingPassesThroughTheGroundOrAThinRoofAt100MetresPerSecond) {
    AddGround();
    CreateCube(scene, "Roof", {.position = {0, 20, 300}, .scale = {1000, 0.2f, 100}});
    std::vector<std::pair<RigidBody*, float>> bodiesAndFloors;
    // Starting heights 0.1 m apart spread over nearly the 2 m that a body covers in a step, so the
    // floors are met at different points within a step, and at different angles too.
    for (float i = 0; i < 20; ++i) {
        // The roof is 0.2 m thick around y = 20, so its floor value is the middle of the slab.
        for (auto [z, floor] : {std::pair(0.0f, 0.0f), std::pair(300.0f, 20.0f)}) {
            RigidBody& body = Airframe({{i * 40 - 400, floor + 15 + i * 0.1f, z}, Euler(i * 17, i * 50, i * 29)});
            body.SetLinearVelocity({0, -100, 0});
            bodiesAndFloors.emplace_back(&body, floor);
        }
    }
    RunFor(2);
    for (const auto& [body, floor] : bodiesAndFloors) EXPECT_GT(body->WorldCenterOfMass().y, floor);
}

TEST_F(PhysicsTest, TriggersReportRealOverlapForEachCollider) {
    // Turned by 45°, the zone has its faces 5 m from the centre along the diagonals, while its
    // bounds reach 7.07 m along x and z.
    SceneObject& zone = scene.CreateObject("Zone", {.rotation = Euler(0, 45, 0)});
    zone.Add<BoxCollider>({.size = Vec3(10), .isTrigger = true});
    const Recorder& recorder = zone.Add<Recorder>();
    // Stands inside the zone but has no body, so the lists below must not name it.
    CreateCube(scene, "Scenery");

    // The crate's nearest corner is 7.8 m out along the diagonal, past the face at 5 m, though its
    // centre is inside the bounds.
    RigidBody& body = Crate({{6, 0, 6}}, {.kinematic = true}, Vec3(1));
    SceneObject& tail = body.Object().CreateChild("Tail", {{2, 0, 2}});
    tail.Add<BoxCollider>();
    Step();
    EXPECT_THAT(recorder.overlaps, ElementsAre()) << "it is within the zone's bounds, but not within the zone";

    // At 3 the crate's centre is 4.2 m out and so inside, while the tail, at (5, 5), still has its
    // nearest corner 6.4 m out. At 0 both are in. Each collider thus gets a report of its own.
    for (float along : {3.0f, 0.0f}) {
        body.MoveTo({along, 0, along});
        Step(2);
    }
    // Destroying a collider and teleporting a body must both end an overlap.
    tail.Destroy();
    Step();
    body.Object().SetPosition({500, 0, 0});
    Step();
    EXPECT_THAT(recorder.overlaps, ElementsAre("+Crate", "+Tail", "-Tail", "-Crate"));
}

TEST_F(PhysicsTest, EveryListenerHearsAColliderComeBeforeItLeaves) {
    // Switches the visitor off in the middle of the report. It is added to the zone before the
    // recorder, which must still hear of the arrival, and before the departure.
    struct Collector final : Component, TriggerListener {
        void OnOverlapBegin(BoxCollider& visitor, const Ref<RigidBody>&) override { visitor.SetEnabled(false); }
        void OnOverlapEnd(BoxCollider&, const Ref<RigidBody>&) override {}
    };
    SceneObject& zone = scene.CreateObject("Zone");
    zone.Add<BoxCollider>({.isTrigger = true});
    zone.Add<Collector>();
    const Recorder& recorder = zone.Add<Recorder>();
    Crate({});
    Step();
    EXPECT_THAT(recorder.overlaps, ElementsAre("+Crate", "-Crate"));
}

TEST_F(PhysicsTest, ARayPathAnswersAsARayCastFromThere) {
    AddGround();
    Crate({{0, 50, 0}}, Floating);
    scene.CreateObject("Zone", {{0, 30, 0}}).Add<BoxCollider>({.isTrigger = true});
    scene.CreateObject("Net", {{0, 10, 0}}).Add<BoxCollider>({.layer = 3});
    // More slabs than a path keeps: down there it casts through the whole world.
    for (int i = 1; i <= 20; ++i) scene.CreateObject("Slab", {{100, i, 0}}).Add<BoxCollider>({.size = {1, 0.1f, 1}});
    // A post with a side on x = 0, beside a line that starts at x = -0.
    scene.CreateObject("Post", {{0.5f, 20, 30}}).Add<BoxCollider>();

    const Cast lines[] = {{.origin = {0, 60, 0}, .length = 100},
                          {.origin = {0, 60, 0}, .length = 100, .layers = MaskOfLayer(0)},
                          {.origin = {0, 60.3f, 0.4f}, .length = std::numeric_limits<float>::infinity()},
                          {.origin = {100, 30, 0}, .length = 40},
                          {.origin = {-0.0f, 60, 30}, .length = 100}};
    for (const Cast& line : lines) {
        const RayPath path = physics.PathOf(line);
        for (const float travelled :
             {0.0f, -0.0f, 9.0f, 9.01f, 12.5f, 20.5f, 29.0f, 29.96f, 39.5f, 49.5f, 59.5f, 61.0f}) {
            // The cast ends where the line ends. Past the end of the 40 m line the length turns
            // negative, and the path must answer as CastRay does there too.
            const auto expected = physics.CastRay(
                {line.origin + line.direction * travelled, line.direction, line.length - travelled, line.layers});
            const auto hit = path.CastFrom(travelled);
            ASSERT_EQ(hit.has_value(), expected.has_value()) << line.origin.x << " after " << travelled;
            if (!hit) continue;
            EXPECT_EQ(hit->collider, expected->collider) << line.origin.x << " after " << travelled;
            // Comparing the bits makes even a zero of the other sign fail.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(hit->distance), std::bit_cast<std::uint32_t>(expected->distance));
        }
    }

    const RayPath path = physics.PathOf(lines[0]);
    EXPECT_EQ(path.CastFrom(0)->distance, 9) << "the top of the crate";
    EXPECT_FLOAT_EQ(path.CastFrom(9.01f)->distance, 60 - 9.01f - 10.5f) << "from inside the crate, the net";
    EXPECT_NEAR(physics.PathOf(lines[3]).CastFrom(12.5f)->distance, 17.5f - 17.05f, 1e-5f) << "the slab at 17";
    EXPECT_EQ(physics.PathOf(lines[4]).CastFrom(-0.0f)->distance, 60 - 20.5f) << "the top of the post, at its side";
}

TEST_F(PhysicsTest, ARayPathAnswersCastsThatReachBeyondItsLine) {
    // A slab far down, past where any bounds of a line end (they stop a thousand million metres on), and a block above
    // the start of a short line, far off to the side.
    scene.CreateObject("Deep", {{1e5f, -1.00005e9f, 0}}).Add<BoxCollider>({.size = {1000, 1000, 1000}});
    scene.CreateObject("Above", {{50, 110, 0}}).Add<BoxCollider>();
    scene.CreateObject("Below", {{50, 20, 0}}).Add<BoxCollider>();
    // Has no collider, so a promise to meet only what is within it would be a promise to meet
    // nothing.
    const SceneObject& bare = scene.CreateObject("Bare");

    const float endless = std::numeric_limits<float>::infinity();
    const struct {
        Cast line;
        float travelled;  // m along it; the cast ends where the line ends
        const char* what;
    } cases[] = {
        {{.origin = {1e5f, 60, 0}, .length = endless}, 1e5f, "far along an endless line"},
        {{.origin = {1e5f, 60, 0}, .length = 2e9f}, 1e5f, "far along a line longer than bounds reach"},
        {{.origin = {50, 60, 0}, .length = 100}, -60, "from behind the start"},
        {{.origin = {50, 60, 0}, .length = 100}, 10, "from inside the line"},
    };
    for (const auto& [line, travelled, what] : cases) {
        // A travelled of -60 starts the cast 120 m up, above the block at 110, which the line
        // itself, starting at 60 and going down, never reaches. An endless length stays infinite
        // in the subtraction.
        const Cast cast{line.origin + line.direction * travelled, line.direction, line.length - travelled, line.layers};
        const auto expected = physics.CastRay(cast);
        ASSERT_TRUE(expected) << what;
        RayNeighbourhood around;
        // Asks with and without a neighbourhood. It is new for each case, so no answer can stem
        // from an earlier line.
        for (const RayPath& path : {physics.PathOf(line), physics.PathOf(line, around)}) {
            // Each of these casts hits a collider, so none from a point of the line may be promised to meet nothing.
            if (travelled >= 0) {
                EXPECT_FALSE(path.MeetsOnlyWithin(bare)) << what;
            }
            const auto hit = path.CastFrom(travelled);
            EXPECT_TRUE(hit) << what;
            if (!hit) continue;
            EXPECT_EQ(hit->collider, expected->collider) << what;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(hit->distance), std::bit_cast<std::uint32_t>(expected->distance))
                << what;
        }
    }
}

TEST_F(PhysicsTest, ARayNeighbourhoodTakesNoLineThatIsNotFinite) {
    AddGround();
    // NaN compares false with every number, so a range check lets it in or keeps it out depending
    // on how the check is phrased.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Cast probe{.origin = {0, 3, 0}, .length = 10};
    const struct {
        Cast line;
        const char* what;
    } cases[] = {
        {{.origin = {0, nan, 0}, .length = 10}, "a height that is not a number"},
        {{.origin = {nan, 3, 0}, .length = 10}, "a side that is not a number"},
        {{.origin = {0, 3, 0}, .direction = {0, nan, 0}, .length = 10}, "a direction that is not a number"},
        {{.origin = {0, 3, 0}, .length = nan}, "a length that is not a number"},
        {{.origin = {0, std::numeric_limits<float>::infinity(), 0}, .length = 10}, "an endless height"},
    };
    for (const auto& [line, what] : cases) {
        RayNeighbourhood around;
        // Gathers around a good line first, so that the bad ones find something they could spoil.
        physics.PathOf(probe, around);
        // Twice, as an aircraft's two probes would ask in a step that lost its pose, then twice again as it was.
        physics.PathOf(line, around);
        physics.PathOf(line, around);
        for (int i = 0; i < 2; ++i) {
            // The ground is 3 m below the probe; a neighbourhood left in a bad state could lose
            // it.
            const auto hit = physics.PathOf(probe, around).CastFrom(0);
            ASSERT_TRUE(hit) << "after " << what;
            EXPECT_EQ(hit->collider, physics.CastRay(probe)->collider) << "after " << what;
            EXPECT_EQ(hit->distance, 3) << "after " << what;
        }
    }
}

TEST_F(PhysicsTest, ARayNeighbourhoodIsGatheredAgainOnlyWhenSomethingNearItChanges) {
    AddGround();
    RigidBody& crate = Crate({{0, 40, 0}}, Floating);
    scene.CreateObject("Zone", {{0, 30, 0}}).Add<BoxCollider>({.isTrigger = true});
    scene.CreateObject("Net", {{0, 10, 0}}).Add<BoxCollider>({.layer = 3});
    SceneObject& wanderer = scene.CreateObject("Wanderer", {{200, 10, 0}});
    wanderer.Add<BoxCollider>();
    SceneObject& plate = scene.CreateObject("Plate", {{0, 20, 0}});

    // Like an aircraft's probes, in turn: a short one of one layer from the hub, and a long one from the middle.
    Vec3 offset{0};
    // Built on each call, so a new offset shows in the next comparison.
    const auto lines = [&] {
        return std::array<Cast, 2>{Cast{.origin = offset + Vec3(0, 62, 0), .length = 30, .layers = MaskOfLayer(0)},
                                   Cast{.origin = offset + Vec3(0.5f, 60, 0), .length = 100}};
    };
    RayNeighbourhood around;
    const auto expectAnswersAsTheWholeWorld = [&](const std::string& after) {
        // Both lines use the one neighbourhood in turn, so it has to serve the two together. If
        // each line displaced the other's, the count would rise even when nothing had changed.
        for (const Cast& line : lines()) {
            const RayPath path = physics.PathOf(line, around);
            EXPECT_EQ(path.MeetsOnlyWithin(crate.Object()), physics.PathOf(line).MeetsOnlyWithin(crate.Object()))
                << after;
            // From 39.0 on, the 30 m line has been left behind, and its casts have a negative
            // length.
            for (const float travelled : {0.0f, 10.0f, 21.5f, 29.5f, 39.0f, 41.5f, 49.5f, 55.0f}) {
                const auto expected = physics.CastRay(
                    {line.origin + line.direction * travelled, line.direction, line.length - travelled, line.layers});
                const auto hit = path.CastFrom(travelled);
                ASSERT_EQ(hit.has_value(), expected.has_value()) << after << ", after " << travelled;
                if (!hit) continue;
                EXPECT_EQ(hit->collider, expected->collider) << after << ", after " << travelled;
                EXPECT_EQ(std::bit_cast<std::uint32_t>(hit->distance), std::bit_cast<std::uint32_t>(expected->distance))
                    << after << ", after " << travelled;
            }
        }
    };
    const auto addFarAway = [&](int count) {
        for (int i = 0; i < count; ++i) {
            scene.CreateObject("Far", {{300, 10, 5.0f * static_cast<float>(i)}}).Add<BoxCollider>();
        }
    };

    // Placed relative to the offset, so the slabs lie under the lines wherever those have moved.
    // 40 of them reach from 45 m to 54.75 m, below the start of both lines.
    const auto addBelow = [&](int count) {
        for (int i = 0; i < count; ++i) {
            scene.CreateObject("Slab", {offset + Vec3(0.25f, 45 + 0.25f * static_cast<float>(i), 0)})
                .Add<BoxCollider>({.size = {2, 0.1f, 2}});
        }
    };

    // The cases run in this order, and each leaves its change in place for the next. After the
    // move to (2, 0, -3) the lines pass beside the plate and the wanderer, not through them; both
    // are still near enough to call for a new gathering.
    const struct {
        std::string change;
        std::function<void()> make;
        // Whether the count must rise. In the last case it must, although the 100 new colliders
        // are far off: a rebuilt tree ends what was gathered from the old one.
        bool gatheredAgain;
    } cases[] = {
        {"nothing", [] {}, false},
        {"a step of a still world", [&] { Step(); }, false},
        {"a collider added far away", [&] { addFarAway(1); }, false},
        {"a collider moved far away",
         [&] {
             wanderer.SetPosition({200, 10, 60});
         },
         false},
        {"the lines moved inside the margin",
         [&] {
             offset = {2, 0, -3};
         },
         false},
        {"a collider added below",
         [&] {
             plate.Add<BoxCollider>({.size = {4, 0.2f, 4}});
         },
         true},
        {"a collider moved below",
         [&] {
             wanderer.SetPosition({0.5f, 25, 0});
         },
         true},
        // Or the neighbourhood would still hold it when it is taken away.
        {"a collider moved away",
         [&] {
             wanderer.SetPosition({200, 10, 60});
         },
         true},
        {"that collider taken away, far away", [&] { wanderer.Find<BoxCollider>()->SetEnabled(false); }, false},
        {"a collider turned into a trigger", [&] { plate.Find<BoxCollider>()->SetTrigger(true); }, true},
        {"a collider taken away", [&] { crate.Object().Find<BoxCollider>()->SetEnabled(false); }, true},
        {"more colliders below than it keeps", [&] { addBelow(40); }, true},
        {"a collider added far away from a crowd", [&] { addFarAway(1); }, false},
        {"the lines moved beyond the margin",
         [&] {
             offset = {30, 0, 0};
         },
         true},
        {"a tree rebuilt", [&] { addFarAway(100); }, true},
    };
    // Fills the neighbourhood, so that the first case starts with something to keep.
    expectAnswersAsTheWholeWorld("at first");
    for (const auto& [change, make, gatheredAgain] : cases) {
        const std::uint64_t before = around.Gatherings();
        make();
        expectAnswersAsTheWholeWorld(change);
        // Asks for a rise and not for exactly one more, as either of the two lines may bring about
        // a gathering.
        EXPECT_EQ(around.Gatherings() > before, gatheredAgain) << change;
    }
}

TEST(RayNeighbourhoodTest, IsGatheredAgainInAWorldBuiltAlikeInThePlaceOfTheOneBefore) {
    // The second world is built in the storage of the first, just as the first was, so it most likely takes over the
    // first one's memory; only its block stands elsewhere, below the line, where the first world had nothing.
    const Cast line{.origin = {0, 60, 0}, .length = 100};
    struct Hit {
        float travelled;  // m along the line
        const char* collider;
        float distance;  // m
    };
    // The block's top is at 20.5 m, so a cast from 60 m meets it after 39.5 m. From 45 m along the
    // line the cast starts at 15 m, below the block, and finds the ground.
    const struct {
        float blockX;
        std::array<Hit, 2> hits;
    } worlds[] = {{300, {{{0, "Ground", 60}, {45, "Ground", 15}}}},
                  {0, {{{0, "Block", 60 - 20.5f}, {45, "Ground", 15}}}}};
    std::optional<TestWorld> test;
    RayNeighbourhood around;
    for (const auto& [blockX, hits] : worlds) {
        // Destroys the old world before building the new one in its place. The neighbourhood
        // outlives that, so whatever it gathered in the first round must not be used in the
        // second.
        test.emplace();
        test->world.Start();
        CreatePlane(test->scene, "Ground", {.scale = {100, 1, 100}});
        test->scene.CreateObject("Block", {{blockX, 20, 0}}).Add<BoxCollider>();
        const Physics& physics = test->world.Service<Physics>();

        SCOPED_TRACE(testing::Message() << "with the block at " << blockX);
        const std::uint64_t before = around.Gatherings();
        const RayPath path = physics.PathOf(line, around);
        EXPECT_GT(around.Gatherings(), before);
        for (const auto& [travelled, collider, distance] : hits) {
            SCOPED_TRACE(testing::Message() << "from " << travelled << " m");
            const auto expected =
                physics.CastRay({line.origin + line.direction * travelled, line.direction, line.length - travelled});
            ASSERT_TRUE(expected);
            // Holds the plain cast against fixed figures first, so that path and cast cannot pass
            // by being wrong alike.
            EXPECT_EQ(expected->collider->Object().Name(), collider);
            EXPECT_EQ(expected->distance, distance);
            const auto hit = path.CastFrom(travelled);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, expected->collider);
            EXPECT_EQ(hit->distance, expected->distance);
        }
    }
}

TEST_F(PhysicsTest, ARayPathTellsWhetherOnlyTheCollidersOfOneTreeLieNearIt) {
    enum class Below { Nothing, Crate, Trigger, OtherLayer };
    // A path can vouch for 16 colliders; at 17 it answers false even though they are all the
    // stand's. With 16 plates and a crate, the crate comes as the 17th and must still turn the
    // answer to false.
    const struct {
        int plates;  // on a stand that is scenery, so that the trees give its plates before any body's box
        Below below;
        bool onlyTheStand;
    } cases[] = {
        {3, Below::Nothing, true},    {3, Below::Crate, false},   {3, Below::Trigger, true},
        {3, Below::OtherLayer, true}, {16, Below::Nothing, true}, {16, Below::Crate, false},
        {17, Below::Nothing, false},
    };
    float x = 0;
    for (const auto& [plates, below, onlyTheStand] : cases) {
        // Moves each case 20 m on, away from the stands of the earlier ones.
        x += 20;
        SceneObject& stand = scene.CreateObject("Stand", {{x, 20, 0}});
        for (int i = 0; i < plates; ++i) {
            stand.CreateChild("Plate", {{0, -0.5f * static_cast<float>(i), 0}})
                .Add<BoxCollider>({.size = {1, 0.1f, 1}});
        }
        if (below == Below::Crate) Crate({{x, 5, 0}}, Floating);
        if (below == Below::Trigger) scene.CreateObject("Zone", {{x, 5, 0}}).Add<BoxCollider>({.isTrigger = true});
        if (below == Below::OtherLayer) scene.CreateObject("Net", {{x, 5, 0}}).Add<BoxCollider>({.layer = 3});

        // The mask leaves out layer 3, and with it the net.
        const RayPath path = physics.PathOf({.origin = {x, 30, 0}, .length = 40, .layers = MaskOfLayer(0)});
        EXPECT_EQ(path.MeetsOnlyWithin(stand), onlyTheStand) << plates << " plates, case " << static_cast<int>(below);
        if (plates > 1) {
            EXPECT_FALSE(path.MeetsOnlyWithin(*stand.Children().front())) << "one plate of several";
        }
    }
}

TEST_F(PhysicsTest, ACheckedBuildEndsWhenAPathNoLongerMeetsOnlyWhatItSays) {
    // GTEST_SKIP returns from the test, so the rest runs only where CheckCaches is true.
    if constexpr (!CheckCaches) GTEST_SKIP() << "only a build that checks what is kept holds the answer to a cast";
    SceneObject& hub = scene.CreateObject("Hub", {{0, 10, 0}});
    hub.Add<BoxCollider>();
    SceneObject& stranger = scene.CreateObject("Stranger", {{200, 0, 0}});
    stranger.Add<BoxCollider>();
    const RayPath path = physics.PathOf({.origin = {0, 12, 0}, .length = 20});
    ASSERT_TRUE(path.MeetsOnlyWithin(hub));

    // Kept past a change, the path would still promise that nothing but the hub lies below, and so leave unasked a
    // cast from past the hub that would hit the stranger. One from above it agrees with a plain cast all the same.
    stranger.SetPosition({0, 0, 0});
    EXPECT_EQ(path.CastFrom(0)->collider, hub.Find<BoxCollider>());
    // EXPECT_DEATH runs the statement in a child process, so this process lives on. The stranger's
    // top is at 0.5 m, 11.5 m below the start at 12.
    EXPECT_DEATH(path.MeetsOnlyWithin(hub),
                 "A ray path disagrees with the plain query: kept only colliders within Hub, "
                 "plain Stranger at 11.5 m");
}

TEST_F(PhysicsTest, RaysFindTheNearestSolidColliderOfTheirLayers) {
    AddGround();
    RigidBody& body = Crate({{0, 50, 0}}, Floating);
    scene.CreateObject("Zone", {{0, 30, 0}}).Add<BoxCollider>({.isTrigger = true});
    scene.CreateObject("Net", {{0, 10, 0}}).Add<BoxCollider>({.layer = 3});
    // A miss reads as an empty name with 0, which tells it from a hit at distance 0, as that one
    // carries a name.
    const auto hitOf = [&](const Cast& cast) {
        const auto hit = physics.CastRay(cast);
        return hit ? std::pair(hit->collider->Object().Name(), hit->distance) : std::pair(std::string(), 0.0f);
    };
    using testing::Pair;

    // The crate's faces are at 51 and 49, the net's top at 10.5. A ray that starts inside a box
    // does not hit that box, and the zone is passed over as a trigger.
    EXPECT_THAT(hitOf({.origin = {0, 60, 0}, .length = 100}), Pair("Crate", 9));
    EXPECT_THAT(hitOf({.origin = {0, 50, 0}, .length = 100}), Pair("Net", 39.5f)) << "from inside the crate";
    EXPECT_THAT(hitOf({.origin = {0, 51, 0}, .length = 100}), Pair("Crate", 0)) << "from its top, going in";
    EXPECT_THAT(hitOf({.origin = {0, 49, 0}, .length = 100}), Pair("Net", 38.5f)) << "from its bottom, going out";
    EXPECT_THAT(hitOf({.origin = {0, 50, 0}, .length = 100, .layers = MaskOfLayer(0)}), Pair("Ground", 50));
    // The net is 39.5 m away, so this cast ends half a metre short of it.
    EXPECT_THAT(hitOf({.origin = {0, 50, 0}, .length = 39}), Pair("", 0));
    EXPECT_THAT(hitOf({.origin = {501, 50, 0}, .length = 100}), Pair("", 0)) << "beyond the plane's edge";

    body.Object().SetPosition({300, 5, 0});
    EXPECT_THAT(hitOf({.origin = {300, 60, 0}, .length = 100}), Pair("Crate", 54)) << "without a step in between";

    body.SetEnabled(false);
    body.Object().SetPosition({200, 5, 0});
    EXPECT_THAT(hitOf({.origin = {200, 60, 0}, .length = 100}), Pair("Crate", 54)) << "moved as soon as disabled";

    // An end point worked out from such a length is huge or infinite, yet the distance must come
    // out as for a short cast.
    for (float endless : {std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THAT(hitOf({.origin = {0, 50, 0}, .length = endless}), Pair("Net", 39.5f)) << endless;
    }
}

TEST_F(PhysicsTest, SpheresTouchFacesAndEdgesAndFillTheirBuffer) {
    for (float z : {10.0f, 20.0f, 30.0f}) CreateCube(scene, "Block", {.position = {0, 0, z}, .scale = Vec3(2)});
    const auto distanceFrom = [&](Vec3 origin) {
        const auto hit = physics.CastSphere({origin, Axis::Forward, 50}, 0.5f);
        return hit ? hit->distance : -1;
    };

    EXPECT_NEAR(distanceFrom({0, 0, 0}), 8.5f, 1e-5f);
    // The centre passes 0.3 m outside the edge, so a sphere of 0.5 m touches it 0.4 m before
    // reaching the plane of the face: 9 - 0.4 = 8.6.
    EXPECT_NEAR(distanceFrom({1.3f, 0, 0}), 8.6f, 1e-5f) << "a 3-4-5 triangle over the edge";
    // Within 0.5 m on each axis, but sqrt(0.4² + 0.4²) ≈ 0.57 m from the corner's edge line.
    EXPECT_EQ(distanceFrom({1.4f, 1.4f, 0}), -1) << "past the rounded corner";
    // The face is just 0.3 m ahead, so the sphere touches it from the start and the distance is 0,
    // not negative.
    EXPECT_EQ(distanceFrom({0, 0, 8.7f}), 0);

    CastHit hits[4];
    EXPECT_EQ(physics.CastSphere({{}, Axis::Forward, 50}, 0.5f, hits), 3u);
    // With room for two of the three hits, the count stops at two.
    EXPECT_EQ(physics.CastSphere({{}, Axis::Forward, 50}, 0.5f, std::span(hits, 2)), 2u);
}

TEST_F(PhysicsTest, SpheresFindTheNearestHitThatTheCallerCounts) {
    for (float z : {10.0f, 20.0f, 30.0f}) CreateCube(scene, "Block", {.position = {0, 0, z}, .scale = Vec3(2)});
    // The sphere touches this block at once, which makes a hit at 0. The next ones follow at 20 -
    // 1 - 0.5 - 9.5 = 9 and at 19.
    const Cast cast{{0, 0, 9.5f}, Axis::Forward, 50};  // from inside the first block
    const struct {
        float beyond;    ///< m; hits nearer than this do not count
        float distance;  ///< m, or -1 for no hit at all
    } cases[] = {{-1, 0}, {0.1f, 9}, {9, 9}, {9.1f, 19}, {19.5f, -1}};
    for (const auto& [beyond, distance] : cases) {
        // A refused hit must not end the search: the nearest one that passes the filter is wanted,
        // however many come before it.
        const auto hit = physics.CastSphere(cast, 0.5f, [&](const CastHit& h) { return h.distance >= beyond; });
        EXPECT_NEAR(hit ? hit->distance : -1, distance, 1e-5f) << "beyond " << beyond;
    }
}

TEST_F(PhysicsTest, CollidersBecomeSceneryWhenTheirBodyIsDestroyed) {
    AddGround();
    RigidBody& lower = Crate({{0, 1, 0}});
    RigidBody& upper = Crate({{0, 3, 0}});
    const BoxCollider& collider = *lower.Object().Find<BoxCollider>();
    RunFor(0.5);
    EXPECT_EQ(collider.Body(), &lower);

    // Takes away the body alone. The object and its collider stay and go on carrying the upper
    // crate.
    lower.Destroy();
    RunFor(0.5);
    EXPECT_EQ(collider.Body(), nullptr);
    EXPECT_NEAR(upper.Position().y, 3, 0.01f);

    // The upper crate has been lying still. A fall of 2 m takes about 0.64 s, well within the time
    // given, provided that losing its support sets it moving.
    collider.Object().Destroy();
    RunFor(2);
    EXPECT_NEAR(upper.Position().y, 1, 0.01f) << "nothing sleeps in mid-air";
}

}  // namespace
}  // namespace GravenfoldGames
