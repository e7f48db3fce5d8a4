/*
 * Strikes an aircraft at chosen speeds and checks when it crashes, what that switches off and how
 * it is put back at its spawn pose. Strikes wait for the next step to be judged. The events of the
 * hub and of the damage settings write to one list, so the tests can compare their order as well.
 */
#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

using enum ZAVT_DamageState;
using testing::ElementsAre;

class DamageTest : public WorldTest {
protected:
    DamageTest() {
        settings.disableWhileCrashed = {nullptr, craft.mainRotor};
        craft.heli.OnCrashed.Subscribe(listener,
                                       [this](float speed) { heard.push_back(testing::PrintToString(speed)); });
        craft.heli.OnRespawned.Subscribe(listener, [this] { heard.emplace_back("respawned"); });
        settings.onCrashed.Subscribe(listener, [this] { heard.emplace_back("onCrashed"); });
        settings.onRespawned.Subscribe(listener, [this] { heard.emplace_back("onRespawned"); });
        craft.Launch();
    }

    TestAircraft craft{scene, {{5, 100, 0}, Euler(0, 37, 0)}};
    ZAVT_Damage& damage = craft.damage;
    ZAVT_Damage::Settings& settings = Insider::SettingsOf(damage);
    std::vector<std::string> heard;
    Tracked listener;
};

TEST_F(DamageTest, CrashesOnceOnTheFirstContactAtTheThreshold) {
    for (float speed : {14.99f, 15.0f, 40.0f}) Strike(craft.heli, speed);
    // Of the three waiting contacts, 14.99 is too slow and 15 crashes the aircraft, so the harder
    // 40 is no longer reported.
    Step();
    Strike(craft.heli, 50);
    RunFor(5);

    EXPECT_THAT(heard, ElementsAre("15", "onCrashed"));
    EXPECT_EQ(damage.State(), Crashed);
    EXPECT_FALSE(craft.mainRotor.IsEnabled());
    EXPECT_EQ(craft.engine.State(), ZAVT_EngineState::Running);
}

TEST_F(DamageTest, RespawnsByItselfAtRestAtTheSpawnPose) {
    settings.autoRespawnDelay = 2;
    craft.body.SetAngularVelocity({1, 2, 3});
    Strike(craft.heli, 20);
    Step(100);
    EXPECT_EQ(damage.State(), Crashed);
    // The delay of 2 s is 100 steps of 0.02 s; the sum of rounded steps may need one or two more.
    // Stopping at the respawn leaves no further step in which gravity could move the aircraft.
    for (int i = 0; i < 2 && damage.State() == Crashed; ++i) Step();

    EXPECT_THAT(heard, ElementsAre("20", "onCrashed", "respawned", "onRespawned"));
    EXPECT_TRUE(craft.mainRotor.IsEnabled());
    EXPECT_EQ(craft.heli.AltitudeMSL(), 100);
    EXPECT_NEAR(craft.heli.Heading(), 37, 1e-3f);
    EXPECT_EQ(craft.heli.Airspeed(), 0);
    EXPECT_EQ(craft.heli.BodyAngularRates(), Vec3(0));
}

TEST_F(DamageTest, ARespawnLeavesNoUnjudgedContactBehind) {
    Strike(craft.heli, 40);
    damage.RespawnAtSpawn();
    Step();
    EXPECT_THAT(heard, ElementsAre("respawned", "onRespawned"));
}

TEST_F(DamageTest, ACrashHandlerMayRespawnOrDestroyTheAircraftOrItself) {
    auto rescuer = std::make_unique<Tracked>();
    craft.heli.OnCrashed.Subscribe(*rescuer, [&](float) {
        // This destroys the owner of the subscription while its handler runs, and the respawn
        // after it still uses what the handler captured.
        rescuer.reset();
        damage.RespawnAtSpawn();
    });
    for (float speed : {20.0f, 30.0f}) Strike(craft.heli, speed);
    Step(2);
    EXPECT_EQ(damage.State(), Normal);

    craft.heli.OnCrashed.Subscribe(listener, [&](float) { craft.heli.Destroy(); });
    Strike(craft.heli, 20);
    Step();
    damage.RespawnAtSpawn();
    EXPECT_EQ(damage.State(), Crashed) << "without a hub there is nothing to put back";
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
