#include "Tests/Runtime/Cameras/CameraRig.h"

namespace GravenfoldGames::ZAVT {
namespace {

constexpr double FastFrame = 1.0 / 144;

/// A real aircraft that has settled into a cruise, followed by a rig with every layer on but the shake.
struct Cruise : TestWorld, CameraRig {
    Cruise(Mode mode, float pedal, BodyInterpolation interpolation)
        : CameraRig(scene), craft(scene, {{0, 100, 0}}, {.interpolation = interpolation}) {
        config.collisionEnabled = config.orbitEnabled = true;
        config.horizonLock01 = config.bankRollFollow01 = config.fovKickGain = 0.5f;
        config.accelSwayGain = 0.05f;
        wiring.startMode = mode;
        wiring.target = craft.heli;

        craft.Launch();
        craft.input.SetCommandCollective(0.28f);
        craft.input.SetCommandCyclic({0, 0.3f});
        craft.input.SetCommandPedal(pedal);
        RunFor(90);
        // Back near the origin, where a float is too fine to pass for a stutter.
        craft.object.SetPosition({0, 100, 0});
        manager.SetMode(mode);
        RunFor(5, 144);
    }

    /// Where a point lies in a picture 1080 pixels high.
    Vec2 PixelOf(const Vec3& point) const {
        const Vec3 seen = View().InverseTransformPoint(point);
        EXPECT_GT(seen.z, 0);
        return Vec2(seen) / seen.z / std::tan(cam.FieldOfView() / 2 * DegToRad) * 540.0f;
    }

    struct Stutter {
        float aircraft = 0;  ///< pixels that the nose moves from one frame to the next
        float scenery = 0;   ///< share by which the camera's stride differs from the last
    };

    Stutter WorstStutterInASecond() {
        const auto nose = [this] { return PixelOf(craft.object.WorldTransform().TransformPoint({0, 0.5f, 3})); };
        Stutter worst;
        std::optional<float> lastStride;
        for (int frame = 0; frame < 144; ++frame) {
            const Vec2 noseBefore = nose();
            const Vec3 eyeBefore = View().position;
            Frames(1, FastFrame);

            const float stride = glm::distance(View().position, eyeBefore);
            const float fairStride = craft.heli.Airspeed() * static_cast<float>(FastFrame);
            worst.aircraft = std::max(worst.aircraft, glm::distance(nose(), noseBefore));
            worst.scenery = std::max(worst.scenery, std::abs(stride - lastStride.value_or(stride)) / fairStride);
            lastStride = stride;
        }
        return worst;
    }

    TestAircraft craft;
};

TEST(CameraInFlightTest, TheAircraftStandsStillInThePictureAt144FramesPerSecond) {
    for (const Mode mode : {Mode::Chase, Mode::Cockpit, Mode::Orbit}) {
        for (const float pedal : {0.0f, 0.1f}) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", pedal " << pedal);
            Cruise smooth(mode, pedal, BodyInterpolation::Interpolate);
            ASSERT_GT(smooth.craft.heli.Airspeed(), 10);
            const auto stutter = smooth.WorstStutterInASecond();
            EXPECT_LT(stutter.aircraft, 0.1f);
            EXPECT_LT(stutter.scenery, 0.01f);

            // The same measure does see the physics steps when the body shows them.
            const auto steps = Cruise(mode, pedal, BodyInterpolation::None).WorstStutterInASecond();
            EXPECT_GT(mode == Mode::Cockpit ? steps.scenery : steps.aircraft, 1);
        }
    }
}

TEST_F(CameraTest, FramesAllocateNothingWhateverTheRigIsDoing) {
    config.collisionEnabled = config.orbitEnabled = config.shakeEnabled = true;
    config.horizonLock01 = config.bankRollFollow01 = config.fovKickGain = config.accelSwayGain = 0.5f;
    config.idleAmplitude = config.blendDuration = 0.2f;
    for (int i = 0; i < 20; ++i) CreateCube(scene, "Crate", {Home + Vec3(0, 2.5f, -6 - 0.1f * static_cast<float>(i))});
    craft.hands = {.look = {0.1f, 0.1f}, .zoom = 0.01f, .freeLookHeld = true};
    Step(5);

    const std::size_t allocations = AllocationsDuring([&] {
        Strike(craft.heli, 50);
        for (int half = 0; half < 8; ++half) {
            craft.hands.cameraSwitchPressed = half % 2 == 0;
            Frames(30, FastFrame);
        }
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(manager.CurrentMode(), Mode::Cockpit);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
