#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

class TelemetryTest : public WorldTest {
protected:
    /// A bare hub that nothing pushes.
    ZAVT_Helicopter& Hub(const Transform& pose, ZAVT_Helicopter::Settings settings = {}) {
        SceneObject& object = scene.CreateObject("Aircraft", pose);
        object.Add<RigidBody>({.angularDamping = 0, .useGravity = false});
        return object.Add<ZAVT_Helicopter>(std::move(settings));
    }
};

TEST_F(TelemetryTest, ReadsAttitudeAsAPilotWould) {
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

TEST_F(TelemetryTest, DescribesTheMotionBeforeTheLatestAdvance) {
    const ZAVT_Helicopter& heli = Hub({{0, 50, 0}, Euler(0, 90, 0)}, {.seaLevelY = -20});
    world.Start();
    EXPECT_EQ(heli.Acceleration(), Vec3(0));

    heli.RigidBody()->SetLinearVelocity({3, 4, 0});
    heli.RigidBody()->SetAngularVelocity({0, 0, -1});  // about its right axis
    Step();
    EXPECT_EQ(Vec3(heli.Airspeed(), heli.GroundSpeed(), heli.VerticalSpeed()), Vec3(5, 3, 4));
    EXPECT_THAT(heli.Acceleration(), IsNear(Vec3(150, 200, 0)));
    EXPECT_THAT(heli.BodyAngularRates(), IsNear(Vec3(1, 0, 0)));
    EXPECT_EQ(heli.AltitudeMSL(), 70);

    Step();
    EXPECT_NEAR(heli.PitchAngle(), -0.02f * RadToDeg, 1e-3f);
    EXPECT_EQ(heli.Acceleration(), Vec3(0));
}

TEST_F(TelemetryTest, ProbesForTheGroundPastItsOwnColliders) {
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

TEST_F(TelemetryTest, FindsWhatLiesBelowItsOwnColliders) {
    enum class Below { Nothing, RoofEdge, Aircraft, AircraftsChild, Trigger, TriggerOverSlab, OwnSkidOverAircraft };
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
            case Below::AircraftsChild:
                Hub({{x + 5, 15, 0}}).Object().CreateChild("Skid", {{-5, 0, 0}}).Add<BoxCollider>();
                break;
            case Below::Trigger: scene.CreateObject("Zone", {{x, 15, 0}}).Add<BoxCollider>({.isTrigger = true}); break;
            case Below::TriggerOverSlab:
                scene.CreateObject("Zone", {{x, 17, 0}}).Add<BoxCollider>({.isTrigger = true});
                scene.CreateObject("Slab", {{x, 15, 0}}).Add<BoxCollider>();
                break;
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
    Hub({{0, 20, 0}}).Object().Add<BoxCollider>();
    const ZAVT_Helicopter& above = Hub({{0, 30, 0}});
    Step();
    EXPECT_FLOAT_EQ(above.AltitudeAGL(), 9.5f);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
