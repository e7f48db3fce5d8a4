/*
 * Checks the aircraft, cameras, input devices and sounds of the sample by running simulated time
 * and reading the results. Each TEST_F has its own fixture, so the counters, poses and device
 * states in SampleWorld carry over between the steps of one test but not into the next. A test
 * launches the player or queues a device state, lets frames run, then reads the outcome. The last
 * two tests do without the fixture: one builds a world for each of two options, the other needs
 * only the synthesised sounds.
 */
#include "Runtime/Core/ZAVT_BoundaryZone.h"
#include "Runtime/Input/ZAVT_InputManager.h"
#include "Sample/Aircraft/Sounds.h"
#include "Tests/Sample/SampleTest.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

using namespace Layout;
using SceneTest = SampleTest;

TEST_F(SceneTest, TheLakeAndEveryEdgeSendThePlayerHome) {
    using enum ZAVT_BoundaryZone::ZoneType;
    // From here the sideways cases cover the last 15 units at 30 a second, half a second of the
    // three that RunFor allows, which leaves time for the return.
    const float nearEdge = FlyingReach - 15.0f;
    const struct {
        Vec3 from, velocity;
        ZAVT_BoundaryZone::ZoneType zone;
    } cases[] = {
        {LakeCenter + Vec3(0, 3, 0), {0, -3, 0}, Water},
        {LakeCenter + Vec3(120, 3, 20), {0, -15, 0}, Water},
        {{nearEdge, 3, 0}, {30, 0, 0}, OutOfBounds},
        {{-nearEdge, 700, 0}, {-30, 0, 0}, OutOfBounds},
        {{nearEdge - 10, 50, nearEdge}, {0, 0, 30}, OutOfBounds},
        {{0, 50, -nearEdge}, {0, 0, -30}, OutOfBounds},
        {{0, Ceiling - 8, 0}, {0, 12, 0}, OutOfBounds},
    };
    std::vector<ZAVT_BoundaryZone::ZoneType> entered;
    player.OnBoundaryEnter.Subscribe(player, [&](ZAVT_BoundaryZone& zone) { entered.push_back(zone.Type()); });

    for (const auto& [from, velocity, zone] : cases) {
        SCOPED_TRACE(testing::PrintToString(from));
        Launch(from, velocity);
        RunFor(3.0);
        // Taking the list out with std::exchange empties it for the next case. The size check is
        // needed because Each also holds for an empty list, while several entries of the same zone
        // are accepted.
        EXPECT_THAT(std::exchange(entered, {}), testing::AllOf(testing::SizeIs(testing::Ge(1)), testing::Each(zone)));
        EXPECT_THAT(SkidsOf(player), IsNear(HomePad, 0.05f));
    }
    EXPECT_EQ(crashes, 0);

    Launch(LakeCenter + Vec3(0, 3, 0), {0, 0, 15});
    RunFor(1.0);
    EXPECT_THAT(entered, testing::IsEmpty()) << "skimming the water is allowed";
}

TEST_F(SceneTest, BuildingsAndTreesAreSolid) {
    const struct {
        const char* name;
        Vec3 from, velocity;
    } cases[] = {
        {"a hangar's door", {-35, 2, 47}, {-20, 0, 0}},
        {"a hangar's roof", {-61, 14, 73}, {0, -14, 0}},
        {"the tower", {40, 10, 68}, {0, 0, 20}},
        {"a tree", {62, 4, 2}, {0, 0, 20}},
    };
    for (const auto& [name, from, velocity] : cases) {
        Launch(from, velocity, LookRotation(ProjectOnPlane(velocity, Axis::Up)));
        RunFor(0.8);
        EXPECT_EQ(std::exchange(crashes, 0), 1) << name;
        Tap(Key::R);
    }
}

TEST_F(SceneTest, TheCircuitAircraftCirclesForAQuarterOfAnHourAndTouchesNothing) {
    const ZAVT_Helicopter& circuit = *sample.circuit;
    RunFor(20.0);
    float turned = 0.0f;
    for (int second = 0; second < 900; ++second) {
        const float heading = circuit.Heading();
        RunFor(1.0);
        // std::remainder takes the short way round north: from 358 to 4 the plain difference is
        // -354, which becomes 6. The sum must pass 15 turns in 900 seconds, more than 6 degrees a
        // second on average.
        turned += std::remainder(circuit.Heading() - heading, 360.0f);

        const Vec3 offset = SkidsOf(circuit) - CircuitCenter;
        ASSERT_NEAR(HorizontalLength(offset), CircuitRadius, 12.0f);
        ASSERT_NEAR(offset.y, 0.0f, 4.0f);
        ASSERT_GT(circuit.AltitudeAGL(), 12.0f);
        ASSERT_LT(std::abs(circuit.RollAngle()), 20.0f);
    }
    EXPECT_GT(turned, 15 * 360.0f);
}

TEST_F(SceneTest, TheParkedAircraftIgnoresTheKeysThatFlyThePlayers) {
    Hold({Key::W, Key::D, Key::UpArrow}, 3.0);
    EXPECT_GT(player.AltitudeAGL(), 5.0f);
    // Hold has queued the release but run no frame since, so this still reads the state from while
    // the keys were down.
    EXPECT_EQ(sample.parked->Object().Find<ZAVT_InputManager>()->CurrentState().collective, 0.0f);

    Tap(Key::E);
    RunFor(1.0);
    EXPECT_EQ(player.EngineState(), ZAVT_EngineState::Shutdown);
    EXPECT_EQ(sample.parked->EngineState(), ZAVT_EngineState::Off);
    EXPECT_THAT(SkidsOf(*sample.parked), IsNear(ParkingPad, 0.02f));
}

TEST_F(SceneTest, ARestartPutsARammedAircraftBack) {
    Launch(ParkingPad + Vec3(0, 0.3f, -8), {0, 0, 20});
    RunFor(3.0);
    // Unless the ram really moved it, the checks after the restart would pass without proving
    // anything.
    ASSERT_GT(glm::distance(SkidsOf(*sample.parked), ParkingPad), 1.0f);

    Tap(Key::R);
    EXPECT_THAT(SkidsOf(*sample.parked), IsNear(ParkingPad, 0.02f));
    EXPECT_EQ(sample.parked->Object().Find<ZAVT_Damage>()->State(), ZAVT_DamageState::Normal);
}

TEST_F(SceneTest, AGamepadReachesEveryControl) {
    Gamepad& pad = devices.Add<Gamepad>();
    const auto hold = [&](const GamepadState& state) {
        pad.Queue(state);
        RunFor(0.2);
    };
    hold({.leftStick = {-0.5f, 0.75f}, .rightStick = {0, 1}});
    EXPECT_EQ(player.Object().Find<ZAVT_InputManager>()->CurrentState().collective, 0.75f);
    EXPECT_EQ(player.Pedal(), -0.5f);
    EXPECT_THAT(player.Cyclic(), IsNear(Vec2(0, 1)));

    hold({.buttons = {GamepadButton::Select, GamepadButton::West, GamepadButton::North}});
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(player.EngineState(), ZAVT_EngineState::Shutdown);
    EXPECT_EQ(sample.cameras->CurrentMode(), ZAVT_CameraManager::Mode::Cockpit);
}

TEST_F(SceneTest, MouseAndStickTurnTheHeadAtAComfortableRate) {
    Tap(Key::C);
    RunFor(1.0);
    const SceneObject& camera = sample.cameras->Object();

    Gamepad& pad = devices.Add<Gamepad>();
    pad.Queue({.rightStick = {1, 0}, .buttons = {GamepadButton::LeftShoulder}});
    Frames(30);
    EXPECT_NEAR(HeadingOf(camera.Rotation()), 60.0f, 12.0f) << "half a second of full stick";
    pad.Queue({});
    // The second angle is also measured from straight ahead, so the head has to swing back from
    // about 60 degrees first, or the 45 expected below could not be met.
    RunFor(2.0);

    Mouse& mouse = devices.Add<Mouse>();
    for (int frame = 0; frame < 30; ++frame) {
        mouse.Queue({.delta = {10, 0}, .buttons = {MouseButton::Right}});
        Frames(1);
    }
    EXPECT_NEAR(HeadingOf(camera.Rotation()), 45.0f, 10.0f) << "300 counts of the mouse";
    EXPECT_THAT(player.Cyclic(), IsNear(Vec2(0.0f)));
}

TEST_F(SceneTest, SteadyFlightAllocatesNothing) {
    // Climbing first and then running 60 frames with the new keys gets first-use allocations over
    // with, so the count covers 300 frames of unchanged input.
    Hold({Key::W}, 4.0);
    keyboard.Queue({Key::W, Key::D});
    Frames(60);
    EXPECT_EQ(AllocationsDuring([this] { Frames(300); }), 0u);
}

TEST(SampleMouseTest, MovesTheCyclicUnlessItStandsInForAFinger) {
    for (const bool touch : {false, true}) {
        SampleWorld sample({.forceTouchControls = touch});
        sample.devices.Add<Mouse>().Queue({.delta = {200, 0}});
        sample.Step(3);
        EXPECT_NEAR(sample.player.Cyclic().x, touch ? 0.0f : 0.5f, 0.05f);
    }
}

TEST(SampleSoundsTest, LoopsJoinWithoutAClickAndOneShotsEndInSilence) {
    const Sounds sounds = SynthesiseSounds();
    for (const auto& loop : {sounds.turbineLoop, sounds.rotorLoop, sounds.strainLoop}) {
        const std::vector<float>& samples = loop->samples;
        float sumOfSquares = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i) sumOfSquares += std::pow(samples[i] - samples[i - 1], 2.0f);
        // Root mean square of the steps between neighbouring samples. The jump from the last
        // sample back to the first is one more such step, and with a usual step of 0.02 it has to
        // stay under 0.06.
        const float usualStep = std::sqrt(sumOfSquares / static_cast<float>(samples.size()));
        EXPECT_LT(std::abs(samples.front() - samples.back()), 3.0f * usualStep);
    }
    for (const auto& oneShot : {sounds.start, sounds.crash}) {
        EXPECT_NEAR(oneShot->samples.front(), 0.0f, 0.01f);
        EXPECT_NEAR(oneShot->samples.back(), 0.0f, 0.01f);
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
