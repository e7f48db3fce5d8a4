/*
 * Drives the demo controller by key presses and checks that it respawns the aircraft and hides or
 * shows the HUD, also when the objects it works on have been destroyed.
 */
#include "Runtime/Demo/ZAVT_DemoController.h"
#include "Tests/Runtime/Demo/DemoScene.h"

namespace GravenfoldGames::ZAVT::Demo {
namespace {

using enum UI::ZAVT_HUDVisibilityGroup;

/// The controller is given nothing, and finds it all.
struct DemoControllerTest : DemoTest {
    DemoControllerTest() {
        craft.heli.OnRespawned.Subscribe(controller, [this] { ++respawns; });
        Step();
    }

    ZAVT_DemoController& controller = canvas.Add<ZAVT_DemoController>();
    int respawns = 0;
};

TEST_F(DemoControllerTest, EachPressActsOnceHoweverManyFramesSeeIt) {
    for (const int presses : {1, 2}) {
        keyboard.Queue({Key::R, Key::H});
        // These frames are far shorter than the 0.02 s fixed step, so many of them see the same
        // held keys; still each press may count once.
        Frames(100, 1.0 / 300);
        keyboard.Queue({});
        Step();
        EXPECT_EQ(respawns, presses);
        EXPECT_EQ(hud.VisibleGroups(), presses == 1 ? None : All);
    }
}

TEST_F(DemoControllerTest, TheHudComesBackAsItWasLastHidden) {
    hud.SetVisibleGroups(Flight | Engine);
    Tap(Key::H);
    EXPECT_EQ(hud.VisibleGroups(), None);
    Tap(Key::H);
    EXPECT_EQ(hud.VisibleGroups(), Flight | Engine);

    // Hidden from outside this time, not by the key. The key must still bring back the groups it
    // hid last, not the empty set it finds.
    hud.SetVisibleGroups(None);
    Tap(Key::H);
    EXPECT_EQ(hud.VisibleGroups(), Flight | Engine);
}

TEST_F(DemoControllerTest, ItsKeysAreLiveOnlyWhileItIsEnabled) {
    controller.SetEnabled(false);
    EXPECT_FALSE(craft.actions->FindAction("Demo", "RestartDemo")->IsEnabled());
    EXPECT_FALSE(craft.actions->FindAction("Demo", "ToggleHUD")->IsEnabled());
    controller.SetEnabled(true);
    Tap(Key::R);
    EXPECT_EQ(respawns, 1);
}

TEST_F(DemoControllerTest, SkipsWhateverHasGone) {
    craft.damage.Destroy();
    hud.Destroy();
    Tap(Key::R);
    Tap(Key::H);
    craft.pilot.Destroy();
    Tap(Key::R);
    EXPECT_EQ(respawns, 0);
}

TEST_F(DemoControllerTest, AnswersAnyProviderEvenWithoutActions) {
    Drifter other(scene, {50, 100, 0});
    canvas.Add<ZAVT_DemoController>({.input = other.input});
    // Moved away first, so that its return to the starting point proves a respawn. The fixture's
    // own aircraft must not respawn with it.
    other.object.SetPosition({0, 0, 0});
    other.hands.restartPressed = true;
    Step(2);
    EXPECT_EQ(other.object.Position(), Vec3(50, 100, 0));
    EXPECT_EQ(respawns, 0);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Demo
