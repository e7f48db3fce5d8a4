/*
 * Feeds a gamepad's sticks to a launched aircraft and checks that they arrive one step late: the
 * step after the queueing still flies on the old values, the next one has the new.
 */
#include "Tests/Runtime/PilotedAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

class InputTest : public WorldTest {
protected:
    Devices& devices = world.Service<Devices>();
    Gamepad& pad = devices.Add<Gamepad>();
    PilotedAircraft craft{scene};
};

TEST_F(InputTest, HandsTheSticksToTheHubInTheStepAfterTheFrame) {
    craft.Launch();
    pad.Queue({.leftStick = {-0.25f, 0.6f}, .rightStick = {0.5f, -1}});
    Step();
    EXPECT_EQ(craft.heli.Collective(), 0);

    Step();
    EXPECT_EQ(craft.heli.Collective(), 0.6f);
    EXPECT_EQ(craft.heli.Pedal(), -0.25f);
    EXPECT_EQ(craft.heli.Cyclic(), Vec2(0.5f, -1));
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
