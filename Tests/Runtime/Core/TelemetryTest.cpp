/*
 * Checks what the helicopter hub reports of itself: attitude, speeds, acceleration, altitude and
 * the distance to whatever lies below. The tests put bare hubs or whole flying aircraft into a
 * world, set pose or velocity by hand, usually advance by a step, and compare the readings with
 * hand-worked numbers or with casts through the whole world. Two rules run through the
 * expectations: motion readings describe the body as it was before the step moved it, and ground
 * probes look past triggers and the aircraft's own colliders.
 */
#include <bit>

#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

class TelemetryTest : public WorldTest {
protected:
    /// A bare hub that nothing pushes.
    ZAVT_Helicopter& Hub(const Transform& pose, ZAVT_Helicopter::Settings settings = {}) {
        // Without gravity and angular damping a velocity set by a test stays as it is from step to
        // step, so the expected readings can be worked out exactly.
        SceneObject& object = scene.CreateObject("Aircraft", pose);
        object.Add<RigidBody>({.angularDamping = 0, .useGravity = false});
        return object.Add<ZAVT_Helicopter>(std::move(settings));
    }
};

TEST_F(TelemetryTest, ReadsAttitudeAsAPilotWould) {
    // Heading runs clockwise from 0 up to 360, so a yaw of -90 reads 270. Pitch and roll have the
    // opposite sign to the Euler angles: x = -30 is 30 degrees nose up, and z = -20 is a roll of
    // 20.
    const struct {
        Quat rotation;
        float heading, pitch, roll;
    } cases[] = {{Euler(0, 90, 0), 90, 0, 0},    {Euler(0, 180, 0), 180, 0, 0},   {Euler(0, -90, 0), 270, 0, 0},
                 {Euler(-30, 10, 0), 10, 30, 0}, {Euler(10, 5, -20), 5, -10, 20}, {Euler(0, 5, -170), 5, 0, 170}};
    world.Start();
    for (const auto& [rotation, heading, pitch, roll] : cases) {
        const ZAVT_Helicopter& heli = Hub({.rotation = rotation});
        EXPECT_THAT(Vec3(heli.Heading(), heli.PitchAngle(), heli.RollAngle()),
                    IsNear(Vec3(heading, pitch, roll), 1e-3f));
    }
}

TEST_F(TelemetryTest, ReadsTheAttitudeThatAModuleLeftAfterTheDynamics) {
    /// Turns its aircraft after the hub's dynamics have read its attitude, as a respawn does.
    class Turner final : public ZAVT_Module {
    public:
        int TickOrder() const override { return ZAVT_TickOrder::Damage; }
        void OnFixedTick(float) override { Object().SetRotation(turn); }

        Quat turn = IdentityRotation;
    };

    const struct {
        Quat rotation;
        float heading, pitch, roll;
    } cases[] = {{Euler(0, 90, 0), 90, 0, 0}, {Euler(-30, 10, 0), 10, 30, 0}, {Euler(10, 5, -20), 5, -10, 20}};
    TestAircraft craft(scene);
    Turner& turner = craft.object.Add<Turner>();
    craft.Launch();
    // This step runs with the identity turn, so each rotation below reaches the hub as a change
    // made late in a step, and the getters must show it at once rather than one step later.
    Step();
    for (const auto& [rotation, heading, pitch, roll] : cases) {
        turner.turn = rotation;
        Step();
        EXPECT_THAT(Vec3(craft.heli.Heading(), craft.heli.PitchAngle(), craft.heli.RollAngle()),
                    IsNear(Vec3(heading, pitch, roll), 1e-3f));
    }
}

TEST_F(TelemetryTest, DescribesTheMotionBeforeTheLatestAdvance) {
    const ZAVT_Helicopter& heli = Hub({{0, 50, 0}, Euler(0, 90, 0)}, {.seaLevelY = -20});
    world.Start();
    EXPECT_EQ(heli.Acceleration(), Vec3(0));

    heli.RigidBody()->SetLinearVelocity({3, 4, 0});
    heli.RigidBody()->SetAngularVelocity({0, 0, -1});  // about its right axis
    // A step lasts 0.02 s, so going from rest to (3, 4, 0) reads as (150, 200, 0) m/s². The
    // altitude is exactly 50 + 20 = 70, although the climb of 4 m/s has by now lifted the body
    // another 0.08 m. Ground speed leaves out the vertical part: 3, against an airspeed of 5.
    Step();
    EXPECT_EQ(Vec3(heli.Airspeed(), heli.GroundSpeed(), heli.VerticalSpeed()), Vec3(5, 3, 4));
    EXPECT_THAT(heli.Acceleration(), IsNear(Vec3(150, 200, 0)));
    EXPECT_THAT(heli.BodyAngularRates(), IsNear(Vec3(1, 0, 0)));
    EXPECT_EQ(heli.AltitudeMSL(), 70);

    // Only now does the turn of the first step show: 1 rad/s for 0.02 s about the right axis
    // lowers the nose by 0.02 rad, about 1.15 degrees. The velocity has not changed since, so the
    // acceleration falls back to zero.
    Step();
    EXPECT_NEAR(heli.PitchAngle(), -0.02f * RadToDeg, 1e-3f);
    EXPECT_EQ(heli.Acceleration(), Vec3(0));
}

TEST_F(TelemetryTest, AFleetFindsTheGroundJustAsCastsThroughTheWholeWorldDo) {
    constexpr int Columns = 6;
    constexpr float Spacing = 12.0f;  // m, so that neighbours come near each other's probes
    constexpr float Height = 14.0f;   // m
    const Vec3 velocity{0, 0, 20};    // m/s
    const auto startOf = [&](int i) {
        return Vec3(Spacing * static_cast<float>(i % Columns), Height, Spacing * static_cast<float>(i / Columns));
    };

    AddGround(scene);
    // Blocks and nets (of another layer) below the way, which the probes of the rotors see or miss.
    for (int i = 0; i < 40; ++i) {
        const Vec3 place{7.0f * static_cast<float>(i % 10) - 3, 2, 11.0f * static_cast<float>(i / 10) + 40};
        CreateCube(scene, "Block", {.position = place, .scale = {3, 4, 3}});
        scene.CreateObject("Net", {place + Vec3(3, 4, 5)}).Add<BoxCollider>({.size = {3, 0.2f, 3}, .layer = 3});
    }
    // Held by pointer, so that each aircraft keeps its address while the vector grows.
    std::vector<std::unique_ptr<TestAircraft>> fleet;
    for (int i = 0; i < Columns * Columns; ++i)
        fleet.push_back(std::make_unique<TestAircraft>(scene, Transform{startOf(i)}));
    for (auto& one : fleet) {
        one->Launch();
        one->body.SetLinearVelocity(velocity);
    }

    const Physics& physics = world.Service<Physics>();
    std::vector<SceneObject*> droppedIn;
    int compared = 0;
    for (int step = 1; step <= 600; ++step) {
        for (auto& one : fleet) {
            // A simple autopilot holds height and speed. At 12 m in level flight it wants a climb
            // of 0.5 * 2 = 1 m/s and adds 0.2 to the hover collective; at 15 m/s over the ground
            // the cyclic is 0.08 + 0.02 * 5 = 0.18.
            const float climbWanted = 0.5f * (Height - one->heli.AltitudeMSL());
            one->input.SetCommandCollective(one->heli.HoverCollectiveHint() +
                                            0.2f * (climbWanted - one->heli.VerticalSpeed()));
            one->input.SetCommandCyclic({0.0f, 0.08f + 0.02f * (velocity.z - one->heli.GroundSpeed())});
        }
        Step();
        // Now and then the fleet is put back, and a collider is dropped in below one of the aircraft, or taken away.
        if (step % 150 == 0) {
            for (int i = 0; auto& one : fleet) one->object.SetPosition(startOf(i++));
        }
        if (step % 7 == 0) {
            // Step 7 picks aircraft 7 and step 42 picks aircraft 6. As 7 and 36 share no factor,
            // 36 drops in a row visit each aircraft once.
            const Vec3 below = fleet[static_cast<std::size_t>(step) % fleet.size()]->object.Position() - Vec3(0, 6, 0);
            droppedIn.push_back(&CreateCube(scene, "Dropped", {.position = below, .scale = Vec3(2)}));
        }
        if (step % 11 == 0 && !droppedIn.empty()) {
            // The oldest goes first, and only its collider is switched off; the object stays in
            // the scene.
            droppedIn.front()->Find<BoxCollider>()->SetEnabled(false);
            droppedIn.erase(droppedIn.begin());
        }

        for (auto& one : fleet) {
            // The short probe sees layer 0 alone and must pass the nets, which are in layer 3. The
            // long one sees every layer.
            const struct {
                Vec3 origin;
                float reach;
                LayerMask layers;
            } probes[] = {{one->mainRotor.Object().Position(), 12.0f, MaskOfLayer(0)},
                          {one->body.WorldCenterOfMass(), 1000.0f, AllLayers}};
            for (const auto& [origin, reach, layers] : probes) {
                const auto found = one->heli.DistanceToGround(origin, reach, layers);
                const auto expected = GroundByWholeWorldCasts(physics, one->object, origin, reach, layers);
                ASSERT_EQ(found.has_value(), expected.has_value()) << "step " << step << " reach " << reach;
                if (found) {
                    // Compared bit for bit: the hub's answer must be the very same float, not
                    // merely a near one.
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(*found), std::bit_cast<std::uint32_t>(*expected))
                        << "step " << step << " reach " << reach;
                    ++compared;
                }
            }
        }
    }
    // There are two probes per aircraft and step. If the long ones all hit they make up exactly
    // this number, so exceeding it takes hits from the rotors' short probes too.
    EXPECT_GT(compared, 600 * Columns * Columns) << "most probes find something";
}

TEST_F(TelemetryTest, ProbesForTheGroundPastItsOwnColliders) {
    // A probe passes seven plates of its own, but with eight it gives up and reports the full
    // range, 1000 m by default. Being grounded takes a real hit: with a range of 9.9 over ground
    // 10 m down the altitude reads 9.9, yet the hub is not grounded even with a threshold of 50.
    const struct {
        float height;
        int ownPlatesBelow;
        ZAVT_Helicopter::Settings settings;
        float agl;
        bool grounded;
    } cases[] = {
        {10, 0, {}, 10, false},
        {1.5f, 0, {}, 1.5f, true},
        {1.4f, 1, {}, 1.4f, true},
        {10, 7, {}, 10, false},
        {10, 8, {}, 1000, false},
        {10, 1, {.groundProbeRange = 9.9f, .groundedThreshold = 50}, 9.9f, false},
        {10, 0, {.groundMask = MaskOfLayer(5)}, 1000, false},
    };
    AddGround(scene);
    // The mist spans all the cases with its top at 0.55 m. Being a trigger it must not count, or a
    // height of 10 would read 9.45.
    scene.CreateObject("Mist", {.position = {0, 0.5f, 0}, .scale = {900, 0.1f, 9}})
        .Add<BoxCollider>({.isTrigger = true});
    world.Start();

    float x = 0;
    for (const auto& [height, ownPlatesBelow, settings, agl, grounded] : cases) {
        ZAVT_Helicopter& heli = Hub({{x += 10, height, 0}}, settings);
        // As many plates above as below leave the centre of mass at the origin.
        for (float i = 1; i <= static_cast<float>(ownPlatesBelow); ++i) {
            for (float y : {-0.55f * i, 0.55f * i}) {
                heli.Object().CreateChild("Plate", {{0, y, 0}}).Add<BoxCollider>({.size = {1, 0.1f, 1}});
            }
        }
        Step();
        EXPECT_NEAR(heli.AltitudeAGL(), agl, 1e-5f) << x;
        EXPECT_EQ(heli.IsGrounded(), grounded) << x;
    }
}

TEST_F(TelemetryTest, ProbesFromTheCentreOfMassWhereverThePoseTurnsIt) {
    // The probe starts at the box, not at the object's origin. Upright that gives 10 - 2 = 8;
    // rolled by 90 degrees the offset is level and leaves 10; upside down it is 10 + 2 = 12; at
    // double scale 10 - 4 = 6.
    const struct {
        Transform pose;
        float agl;  // m; the body's one box lies 2 m below the origin, along the object's own down
    } cases[] = {
        {{{0, 10, 0}}, 8},
        {{{20, 10, 0}, Euler(0, 0, 90)}, 10},
        {{{40, 10, 0}, Euler(180, 0, 0)}, 12},
        {{{60, 10, 0}, Euler(0, 30, 0), Vec3(2)}, 6},
    };
    AddGround(scene);
    world.Start();
    for (const auto& [pose, agl] : cases) {
        ZAVT_Helicopter& heli = Hub(pose);
        heli.Object().Add<BoxCollider>({.center = {0, -2, 0}});
        Step();
        EXPECT_NEAR(heli.AltitudeAGL(), agl, 1e-5f) << pose.position.x;
    }
}

TEST_F(TelemetryTest, FindsWhatLiesBelowItsOwnColliders) {
    enum class Below { Nothing, RoofEdge, Aircraft, AircraftsChild, Trigger, TriggerOverSlab, OwnSkidOverAircraft };
    // The probe starts at 21.5 and the obstacles at y = 15 have their tops at 15.5, hence 6. The
    // ground is 21.5 m down, out of reach at 7.5 but not at 30.
    const struct {
        Below below;
        float reach;
        std::optional<float> height;
    } cases[] = {
        {Below::Nothing, 7.5f, std::nullopt}, {Below::Nothing, 30, 21.5f},
        {Below::RoofEdge, 7.5f, 6},           {Below::Aircraft, 7.5f, 6},
        {Below::AircraftsChild, 7.5f, 6},     {Below::Trigger, 7.5f, std::nullopt},
        {Below::TriggerOverSlab, 7.5f, 6},    {Below::OwnSkidOverAircraft, 7.5f, 6},
    };
    AddGround(scene);
    world.Start();

    // As the rotor probes for ground effect: from 0.5 m above its own box, down through it.
    float x = 0;
    for (const auto& [below, reach, height] : cases) {
        ZAVT_Helicopter& heli = Hub({{x += 20, 20, 0}});
        heli.Object().Add<BoxCollider>({.size = {2, 2, 6}});
        switch (below) {
            case Below::Nothing: break;
            case Below::RoofEdge:  // its edge 1 cm past the line
                scene.CreateObject("Roof", {{x - 4.99f, 15, 0}}).Add<BoxCollider>({.size = {10, 1, 10}});
                break;
            case Below::Aircraft: Hub({{x, 15, 0}}).Object().Add<BoxCollider>(); break;
            // The other hub stands 5 m aside and only its child lies on the line, so a collider is
            // told apart by the aircraft it belongs to, not by being somebody's child.
            case Below::AircraftsChild:
                Hub({{x + 5, 15, 0}}).Object().CreateChild("Skid", {{-5, 0, 0}}).Add<BoxCollider>();
                break;
            case Below::Trigger: scene.CreateObject("Zone", {{x, 15, 0}}).Add<BoxCollider>({.isTrigger = true}); break;
            case Below::TriggerOverSlab:
                scene.CreateObject("Zone", {{x, 17, 0}}).Add<BoxCollider>({.isTrigger = true});
                scene.CreateObject("Slab", {{x, 15, 0}}).Add<BoxCollider>();
                break;
            // The skid's top, at 18.55, is met first and belongs to the probing aircraft, so the
            // search has to go on to the other one below.
            case Below::OwnSkidOverAircraft:
                heli.Object().CreateChild("Skid", {{0, -1.5f, 0}}).Add<BoxCollider>({.size = {1, 0.1f, 1}});
                Hub({{x, 15, 0}}).Object().Add<BoxCollider>();
                break;
        }
        Step();
        const auto found = heli.DistanceToGround({x, 21.5f, 0}, reach, AllLayers);
        ASSERT_EQ(found.has_value(), height.has_value()) << x;
        if (found) {
            EXPECT_NEAR(*found, *height, 1e-5f) << x;
        }
    }
}

TEST_F(TelemetryTest, AnotherAircraftCountsAsGround) {
    // There is no ground in this scene, so only the lower aircraft can be hit. Its box reaches up
    // to 20.5, which leaves 30 - 20.5 = 9.5.
    Hub({{0, 20, 0}}).Object().Add<BoxCollider>();
    const ZAVT_Helicopter& above = Hub({{0, 30, 0}});
    Step();
    EXPECT_FLOAT_EQ(above.AltitudeAGL(), 9.5f);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
