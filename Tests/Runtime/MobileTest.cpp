/*
 * Flies an aircraft with simulated fingers and checks when the on-screen controls show, scale and
 * fade. In the flight tests, finger events pass through three touch controls to the sticks of a
 * gamepad, from which the aircraft's hub takes its commands a step later. The other tests build a
 * fresh rig, prepare preferences, devices or settings while the controls component is off, and
 * then enable it.
 */
#include "Runtime/Mobile/ZAVT_MobileControls.h"
#include "Runtime/Mobile/ZAVT_OnScreenCollective.h"
#include "Runtime/Mobile/ZAVT_OnScreenCyclic.h"
#include "Runtime/Mobile/ZAVT_OnScreenPedals.h"
#include "Tests/Runtime/PilotedAircraft.h"
#include "Tests/Support/Layout.h"

namespace GravenfoldGames::ZAVT::Mobile {
namespace {

// In canvas units
constexpr Vec2 LeverCentre{100, 300}, PedalsCentre{640, 60}, StickCentre{1050, 250};

/// The three controls on a screen with two pixels to a canvas unit. Their handles are anchored off centre on purpose.
class TouchFlightTest : public WorldTest {
protected:
    // 2560 by 1440 pixels make a canvas of 1280 by 720 units; Finger multiplies by the same 2 and
    // PlaceOf divides by it, so the tests can stay in canvas units.
    TouchFlightTest() { world.Service<Screen>().SetSize(2560, 1440); }

    void Finger(int finger, Vec2 units, bool down = true) { touch.Queue({finger, units * 2.0f, down}); }
    Vec2 Pad(std::string_view path) const { return devices.Read(ControlPath::Parse("<Gamepad>/" + std::string(path))); }
    static Vec2 PlaceOf(const LayoutRect& part) { return part.ScreenBounds().Center() / 2.0f; }

    SceneObject& AddControl(Vec2 centre, Vec2 size) {
        return AddArea(root, {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
    }
    static LayoutRect& AddHandle(SceneObject& control) {
        const Vec2 centre = control.Find<LayoutRect>()->Bounds().Size() / 2.0f;
        // Anchored at the lower left corner, a centred handle has an anchored position of half the
        // control's size, so a control that took zero for the centre would show here.
        return AddRect(control, {.anchorMin = Vec2(0), .anchorMax = Vec2(0), .position = centre});
    }

    Devices& devices = world.Service<Devices>();
    Touchscreen& touch = devices.Add<Touchscreen>();
    SceneObject& root = AddRect(scene.CreateObject("Canvas").Add<Canvas>().Object(), LayoutRect::Stretched()).Object();

    // Members are initialised in the order of their declaration, so the areas must come before the
    // handles placed in them, and both before the components that refer to them.
    SceneObject &leverArea = AddControl(LeverCentre, {100, 300}), &stickArea = AddControl(StickCentre, {300, 300}),
                &pedalsArea = AddControl(PedalsCentre, {240, 80});
    LayoutRect &grip = AddHandle(leverArea), &ring = AddHandle(stickArea), &knob = AddHandle(stickArea),
               &bar = AddHandle(pedalsArea);
    ZAVT_OnScreenCollective& lever = leverArea.Add<ZAVT_OnScreenCollective>({.handle = grip});
    ZAVT_OnScreenCyclic& stick = stickArea.Add<ZAVT_OnScreenCyclic>({.stickBase = ring, .knob = knob});
    ZAVT_OnScreenPedals& pedals = pedalsArea.Add<ZAVT_OnScreenPedals>({.handle = bar});
};

TEST_F(TouchFlightTest, TwoThumbsAtOnceReachTheHubsCommands) {
    PilotedAircraft aircraft(scene);
    aircraft.Launch();
    Finger(1, LeverCentre);
    Finger(2, StickCentre);
    Step();
    // The lever's full throw is 130 units, so 65 gives 0.5. The stick's throw is 90: the drag of
    // (108, -144) is 180 long and is cut to its direction, (0.6, -0.8).
    Finger(1, LeverCentre + Vec2(0, 65));
    Finger(2, StickCentre + Vec2(108, -144));
    // Two steps: the first turns the touches into stick values, the second brings them to the hub.
    Step(2);
    EXPECT_FLOAT_EQ(aircraft.heli.Collective(), 0.5f);
    EXPECT_THAT(aircraft.heli.Cyclic(), IsNear(Vec2(0.6f, -0.8f)));
    EXPECT_EQ(aircraft.heli.Pedal(), 0.0f);

    // The left thumb goes over to the pedals, which share their stick with the lever.
    Finger(1, LeverCentre + Vec2(0, 65), false);
    Finger(1, PedalsCentre - Vec2(120, 0));
    Finger(2, StickCentre + Vec2(108, -144), false);
    // Long enough for the released stick to spring back to zero while the lever keeps its 0.5, and
    // none of it may allocate memory.
    EXPECT_EQ(AllocationsDuring([&] { Step(25); }), 0u);
    EXPECT_FLOAT_EQ(aircraft.heli.Collective(), 0.5f);
    EXPECT_EQ(aircraft.heli.Cyclic(), Vec2(0));
    EXPECT_FLOAT_EQ(aircraft.heli.Pedal(), -1.0f);
}

TEST_F(TouchFlightTest, LeverMovesByTheDragOrJumpsToTheFinger) {
    Insider::SettingsOf(lever).relativeGain = 2;
    Finger(0, LeverCentre + Vec2(0, -100));
    Step();
    EXPECT_EQ(Pad("leftStick").y, 0.0f);

    // Past the stop and back: the way back counts from where the finger turned.
    Finger(0, LeverCentre + Vec2(30, 100));
    // The drag of 200 units at a gain of 2 runs far past 1 and is held there; 13 units back take
    // off 13 * 2 / 130 = 0.2, which leaves 0.8 and the grip at 0.8 * 130 = 104.
    Finger(0, LeverCentre + Vec2(30, 87), false);
    Step();
    EXPECT_FLOAT_EQ(Pad("leftStick").y, 0.8f);
    EXPECT_THAT(PlaceOf(grip), IsNear(LeverCentre + Vec2(0, 104)));

    Insider::SettingsOf(lever).touchMode = ZAVT_CollectiveTouchMode::Absolute;
    Finger(0, LeverCentre + Vec2(0, 130));
    Step();
    EXPECT_EQ(Pad("leftStick").y, 1.0f);
}

TEST_F(TouchFlightTest, StickStartsWhereTheFingerLandsAndSpringsBackOnUnscaledTime) {
    const Vec2 landing = StickCentre + Vec2(-40, 30);
    world.Time().SetTimeScale(0);
    Finger(0, landing);
    Step();
    EXPECT_EQ(Pad("rightStick"), Vec2(0));
    EXPECT_THAT(PlaceOf(ring), IsNear(landing));

    Finger(0, landing + Vec2(0, 180));
    Step(3);
    EXPECT_THAT(Pad("rightStick"), IsNear(Vec2(0, 1)));
    EXPECT_THAT(PlaceOf(knob), IsNear(landing + Vec2(0, 90)));

    Finger(0, landing + Vec2(0, 180), false);
    Step(16);
    // Sixteen steps of 0.02 s make 0.32 s at a return rate of 14 a second, counted although the
    // time scale is 0. A seventeenth would leave 0.0086, which snaps to zero.
    EXPECT_NEAR(Pad("rightStick").y, std::exp(-14 * 0.32f), 1e-5f);  // 0.0113, the last value above the snap
    Step();
    EXPECT_EQ(Pad("rightStick"), Vec2(0));
    // The ring keeps the place where the finger landed, so the knob comes to rest there and not at
    // the control's centre.
    EXPECT_THAT(PlaceOf(knob), IsNear(landing));
}

TEST_F(TouchFlightTest, AFixedStickDeflectsAtOnceFromItsRingAndStaysThereWithoutASpring) {
    Insider::SettingsOf(stick).dynamicOrigin = false;
    Insider::SettingsOf(stick).returnRate = 0;
    ring.SetAnchoredX(ring.AnchoredPosition().x + 45);
    Finger(0, StickCentre);
    // Down and up are queued for the same step, yet the touch counts: the finger lies 45 units
    // left of the moved ring, half the throw of 90, and without a return rate the -0.5 stays.
    Finger(0, StickCentre, false);
    Step(10);
    EXPECT_THAT(Pad("rightStick"), IsNear(Vec2(-0.5f, 0)));
}

TEST_F(TouchFlightTest, PedalsJumpToTheFingerAndSpringBack) {
    Finger(0, PedalsCentre + Vec2(120, 20));
    Step(3);
    EXPECT_EQ(Pad("leftStick").x, 1.0f);
    EXPECT_THAT(PlaceOf(bar), IsNear(PedalsCentre + Vec2(120, 0)));

    Finger(0, PedalsCentre + Vec2(120, 20), false);
    Step(24);
    EXPECT_NEAR(Pad("leftStick").x, std::exp(-14 * 0.48f), 1e-5f);  // 0.0012, the last value above the snap
    Step();
    EXPECT_EQ(Pad("leftStick").x, 0.0f);
}

TEST_F(TouchFlightTest, HidingRestsTheGamepadAndOnlyTheLeverComesBack) {
    Finger(1, LeverCentre);
    Finger(1, LeverCentre + Vec2(0, 65));
    Finger(2, StickCentre);
    Finger(2, StickCentre + Vec2(50, 0));
    Finger(3, PedalsCentre + Vec2(60, 0));
    Step();
    root.SetActive(false);
    Step();
    EXPECT_EQ(Pad("leftStick"), Vec2(0));
    EXPECT_EQ(Pad("rightStick"), Vec2(0));

    root.SetActive(true);
    // The fingers were never lifted, so the zeros also show that a touch from before the hiding
    // does not go on steering.
    Step();
    EXPECT_EQ(Pad("leftStick"), Vec2(0, 0.5f));
    EXPECT_EQ(Pad("rightStick"), Vec2(0));
    EXPECT_THAT(PlaceOf(knob), IsNear(StickCentre));
    EXPECT_THAT(PlaceOf(bar), IsNear(PedalsCentre));
}

/// Mobile controls that are switched off until the test has prepared the world for them.
struct MobileRig : TestWorld {
    // The members exist before this body runs, but the world starts after it has disabled the
    // controls, so a test can still set up what they read when enabled.
    MobileRig() {
        controls.SetEnabled(false);
        bystander.pilotSettings.isPlayer = false;
        world.Start();
    }

    Devices& devices = world.Service<Devices>();
    Preferences& preferences = world.Service<Preferences>();
    PilotedAircraft bystander{scene}, player{scene};
    SceneObject& root = scene.CreateObject("Controls");
    FadeGroup& group = root.Add<FadeGroup>();
    FadeGroup& sticky = root.CreateChild("Lever").Add<FadeGroup>();
    ZAVT_MobileControls& controls = scene.CreateObject("Mobile").Add<ZAVT_MobileControls>(
        {.controlsRoot = root.Add<LayoutRect>(), .fadeGroups = {nullptr, group}, .stickyGroup = sticky});
    ZAVT_MobileControls::Settings& settings = Insider::SettingsOf(controls);
};

TEST(MobileControlsTest, ShowsAndFreesThePlayersCursorIfWantedAndPresent) {
    // A stored 0 or 2 hides the controls, and 0 wins even over forceShow. With a stored 1 they
    // show if there is a touchscreen, if touchDevicesOnly is off or if forceShow is on.
    const struct {
        std::optional<int> stored;
        bool touchscreen, touchOnly, force, shown;
    } cases[] = {
        {{}, true, true, false, true},  {2, true, true, false, false}, {1, false, true, false, false},
        {1, false, false, false, true}, {1, false, true, true, true},  {0, true, true, true, false},
    };
    for (const auto& [stored, touchscreen, touchOnly, force, shown] : cases) {
        MobileRig rig;
        if (stored) rig.preferences.SetInt("ZAVT_MobileControlsEnabled", *stored);
        if (touchscreen) rig.devices.Add<Touchscreen>();
        rig.settings.touchDevicesOnly = touchOnly;
        rig.settings.forceShow = force;
        rig.controls.SetEnabled(true);
        EXPECT_EQ(rig.root.IsActive(), shown);
        EXPECT_EQ(rig.player.pilot.CursorCaptureSuppressed(), shown);
        EXPECT_FALSE(rig.bystander.pilot.CursorCaptureSuppressed());

        // Disabling the component gives the cursor back but leaves the controls as visible as they
        // were.
        rig.controls.SetEnabled(false);
        EXPECT_EQ(rig.root.IsActive(), shown);
        EXPECT_FALSE(rig.player.pilot.CursorCaptureSuppressed());
    }
}

TEST(MobileControlsTest, StoresTheUsersChoicesAndShowsAnUnknownSizeAsMedium) {
    MobileRig rig;
    const auto scale = [&] { return rig.root.LocalTransform().scale; };
    rig.settings.mediumScale = 1.1f;
    rig.preferences.SetInt("ZAVT_ControlScale", 5);
    rig.controls.SetEnabled(true);
    EXPECT_EQ(scale(), Vec3(1.1f, 1.1f, 1));
    EXPECT_EQ(rig.preferences.GetInt("ZAVT_ControlScale", -1), 5);

    rig.controls.SetScale(ZAVT_ControlScale::Small);
    EXPECT_EQ(scale(), Vec3(0.85f, 0.85f, 1));
    rig.controls.SetScale(ZAVT_ControlScale::Large);
    EXPECT_EQ(scale(), Vec3(1.2f, 1.2f, 1));
    EXPECT_EQ(rig.preferences.GetInt("ZAVT_ControlScale", -1), 2);

    for (const bool choice : {false, true}) {
        rig.controls.SetUserEnabled(choice);
        EXPECT_EQ(rig.preferences.GetInt("ZAVT_MobileControlsEnabled", -1), choice ? 1 : 0);
        EXPECT_FALSE(rig.root.IsActive()) << "there is no touchscreen";
    }
    rig.devices.Add<Touchscreen>();
    rig.controls.SetUserEnabled(true);
    EXPECT_TRUE(rig.root.IsActive());
}

TEST(MobileControlsTest, FadesOnUnscaledTimeOnceTheScreenHasBeenLeftAlone) {
    MobileRig rig;
    Touchscreen& touch = rig.devices.Add<Touchscreen>();
    const auto after = [&](double seconds) {
        rig.RunFor(seconds);
        return Vec2(rig.group.Opacity(), rig.sticky.Opacity());
    };
    rig.controls.SetEnabled(true);
    rig.world.Time().SetTimeScale(0);
    // An untouched screen counts as left alone from the start: there is no delay, and 0.1 s at 3 a
    // second takes 0.3 off both.
    EXPECT_THAT(after(0.1), IsNear(Vec2(0.7f)));
    EXPECT_THAT(after(1), IsNear(Vec2(0.45f, 0.6f)));

    touch.Queue({});
    EXPECT_THAT(after(0.1), IsNear(Vec2(0.75f, 0.9f)));
    touch.Queue({.down = false});
    // Still within the 3 s delay after the release; 0.3 s later the fade has had 0.28 s, more than
    // the 0.55 / 3 = 0.18 s it needs to reach its floor.
    EXPECT_THAT(after(2.98), IsNear(Vec2(1)));
    EXPECT_THAT(after(0.3), IsNear(Vec2(0.45f, 0.6f)));

    rig.settings.config = MakeAsset<UI::ZAVT_UIConfig>({.idleAlpha = 0.1f, .stickyMinAlpha = 0.2f});
    EXPECT_THAT(after(1), IsNear(Vec2(0.1f, 0.2f)));
}

TEST(MobileControlsTest, OnlyTheFirstFingerOfATouchKeepsTheControlsLit) {
    MobileRig rig;
    Touchscreen& touch = rig.devices.Add<Touchscreen>();
    rig.controls.SetEnabled(true);
    touch.Queue({.finger = 1});
    touch.Queue({.finger = 2});
    rig.RunFor(1);
    touch.Queue({.finger = 1, .down = false});

    // 3 s of delay, then 0.55 down at 3 a second.
    rig.RunFor(3.3);
    EXPECT_NEAR(rig.group.Opacity(), 0.45f, 1e-6f) << "the second finger is still down";

    touch.Queue({.finger = 2, .down = false});
    touch.Queue({.finger = 3});
    // At 3 a second, 0.3 s would raise the opacity by 0.9, so it stops at exactly 1.
    rig.RunFor(0.3);
    EXPECT_EQ(rig.group.Opacity(), 1) << "a new touch";
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Mobile
