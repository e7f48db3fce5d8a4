/*
 * Runs the engine through start, running, wind-down and restart, and checks the drive, torque and
 * droop that the hub shows on the way. The fixture writes down state changes as their numbers,
 * with + for started and - for shutting down, so a string such as 2+3-0 tells the course of events
 * in order.
 */
#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

using enum ZAVT_EngineState;

class EngineTest : public WorldTest {
protected:
    EngineTest() {
        craft.heli.OnEngineStateChanged.Subscribe(listener, [this](ZAVT_EngineState state) {
            // The hub must already show the new state when its event fires.
            EXPECT_EQ(heli.EngineState(), state);
            heard += std::to_string(static_cast<int>(state));
        });
        settings.onEngineStarted.Subscribe(listener, [this] { heard += "+"; });
        settings.onEngineShutdown.Subscribe(listener, [this] { heard += "-"; });
    }

    TestAircraft craft{scene};
    const ZAVT_Helicopter& heli = craft.heli;
    ZAVT_Engine& engine = craft.engine;
    ZAVT_Engine::Settings& settings = Insider::SettingsOf(engine);
    std::string heard;
    Tracked listener;
};

TEST_F(EngineTest, SpoolsUpAlongItsCurveAndIgnoresAStopInTheCooldown) {
    settings.startOnAwake = false;
    engine.StartEngine();
    craft.Launch();
    EXPECT_EQ(engine.State(), Off) << "it had no hub yet";

    engine.ToggleEngine();
    RunFor(1.5);
    // 1.5 s of a 6 s start-up is a quarter of the way, where the smooth curve 3t^2 - 2t^3 gives
    // 0.15625.
    EXPECT_NEAR(heli.EngineRpm01Command(), 0.15625f, 1e-4f);
    EXPECT_NEAR(heli.TorquePercent(), 15.625f, 1e-2f);
    EXPECT_FALSE(engine.CanToggle());
    engine.StopEngine();

    RunFor(4.48);
    EXPECT_EQ(engine.State(), Starting);
    Step(2);
    EXPECT_EQ(heard, "12+");
}

TEST_F(EngineTest, DroopsUnderLoadOnlyTowardTheRealisticEnd) {
    craft.config.profileBlend = 0;
    craft.Launch();
    craft.input.SetCommandCollective(1);
    RunFor(1);
    EXPECT_EQ(heli.EngineRpm01Command(), 1);

    craft.config.profileBlend = 1;
    RunFor(1);
    // Droop eases toward 0.08 at 2 a second; after 1 s it has covered 86% of that and stands at
    // 0.069.
    EXPECT_NEAR(heli.GovernorDroop(), 0.08f * (1 - std::exp(-2.0f)), 1e-5f);
    RunFor(9);
    EXPECT_NEAR(heli.MainRotorRPM(), 0.92f * 400, 0.01f);
    EXPECT_FALSE(heli.LowRotorRPMWarning());
}

TEST_F(EngineTest, WindsDownFromTheDriveAtTheStop) {
    craft.config.profileBlend = 0;
    craft.Launch();
    Step();
    EXPECT_EQ(heli.TorquePercent(), 50);

    engine.ToggleEngine();
    Step();
    // Torque falls from the drive's 100, not from the 50 shown before the stop, and the first step
    // takes 1 off. The drive itself falls over 25 s, so 5 s leave 0.8.
    EXPECT_NEAR(heli.TorquePercent(), 99, 1e-3f);
    RunFor(4.98);
    EXPECT_EQ(heli.TorquePercent(), 0);
    EXPECT_NEAR(heli.EngineRpm01Command(), 0.8f, 1e-4f);
    RunFor(20.04);
    EXPECT_EQ(heard, "2+3-0");
}

TEST_F(EngineTest, ARestartPicksUpTheTurningRotor) {
    craft.Launch();
    engine.StopEngine();
    // 12.5 s of the 25 s leave a drive of 0.5, the middle of the spool curve, so 3 s of the 6 s
    // start-up remain.
    RunFor(12.5);
    engine.StartEngine();
    Step();
    EXPECT_NEAR(heli.EngineRpm01Command(), 0.505f, 1e-3f) << "half way, where the curve rises by 0.25 a second";
    RunFor(3.02);
    EXPECT_EQ(engine.State(), Running);
}

TEST_F(EngineTest, ARestartFromASpoolThatStartsAboveTheDriveFollowsItsFirstSampleBack) {
    // Straight from 1/32 to 1, so that the drive after the restart can be worked out by hand.
    constexpr float Slope = 0.6f * 32 / 31;
    const struct {
        const char* start;
        float secondSample, expectedDrive;
    } cases[] = {
        // The line from (0, 0.5) through (1/32, 0.4) meets 0.1 at 1/8, or 0.4 s; one step on is 0.42 s of 3.2.
        {"falling", 0.4f, 0.4f + Slope * (0.42f / 3.2f - 1.0f / 32)},
        {"level", 0.5f, 0.5f},
    };
    // In the level case the first stretch never meets 0.1, so the spool begins at its first
    // sample; 0.02 s of 3.2 s is still on the level part.
    for (const auto& [start, secondSample, expectedDrive] : cases) {
        TestAircraft aircraft(scene, {{secondSample * 100, 100, 50}});
        aircraft.config.profileBlend = 0;
        aircraft.config.startupDuration = 3.2f;
        aircraft.config.rotorSpinDownDuration = 10;
        aircraft.config.spoolCurve = Curve({{0, 0.5f}, {1.0f / 32, secondSample, 0, Slope}, {1, 1, Slope, Slope}});
        aircraft.Launch();
        aircraft.engine.StopEngine();
        // Nine of the 10 s of spin-down bring the drive to 0.1, below the whole curve.
        RunFor(9);
        EXPECT_NEAR(aircraft.heli.EngineRpm01Command(), 0.1f, 1e-5f);

        aircraft.engine.StartEngine();
        Step();
        EXPECT_NEAR(aircraft.heli.EngineRpm01Command(), expectedDrive, 1e-5f) << start;
    }
}

TEST_F(EngineTest, RegisteredAgainToStayOffItShowsItsTorqueAndDroopUntilItsNextStep) {
    craft.config.profileBlend = 1;
    craft.Launch();
    craft.input.SetCommandCollective(1);
    RunFor(1);

    settings.startOnAwake = false;
    craft.heli.UnregisterModule(engine);
    craft.heli.RegisterModule(engine);
    EXPECT_EQ(heard, "2+0");
    EXPECT_EQ(heli.EngineRpm01Command(), 0);
    EXPECT_EQ(heli.TorquePercent(), 100);
    EXPECT_NEAR(heli.GovernorDroop(), 0.08f * (1 - std::exp(-2.0f)), 1e-5f);

    Step();
    EXPECT_EQ(heli.TorquePercent(), 0);
    EXPECT_EQ(heli.GovernorDroop(), 0);
}

TEST_F(EngineTest, DurationsOfZeroTakeOneStep) {
    craft.config = {.startupDuration = 0, .shutdownDuration = 0, .rotorSpinDownDuration = 0, .startStopCooldown = -1};
    craft.Launch();
    // The first toggle stops the engine and the second starts it; with no durations and no
    // cooldown, one step completes either.
    for (int i = 0; i < 2; ++i) {
        engine.ToggleEngine();
        Step();
    }
    EXPECT_EQ(heard, "2+3-012+");
    EXPECT_EQ(heli.EngineRpm01Command(), 1);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
