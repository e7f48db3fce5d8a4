/*
 * Drives an input module through simulated devices and checks what arrives at the helicopter hub,
 * what locks and disabling silence, and when the cursor is captured. Tests queue device states,
 * let a frame read them through the action maps, and let a physics step turn what was gathered
 * into the state that the hub receives. The fixture's aircraft stays inactive until Launch, so
 * settings, locks and providers can be put in place before the module starts. Timing is part of
 * what is tested: a newly queued state has not reached the hub after a single Step.
 */
#include "Runtime/Input/ZAVT_InputProvider_Actions.h"
#include "Tests/Runtime/PilotedAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

using Channel = ZAVT_InputChannel;
using testing::ElementsAre;

class PilotInputTest : public WorldTest {
protected:
    // The body runs after the members below are built, so heli and holder can be used here.
    // Changes are recorded in order, which lets a test tell one lock event from several.
    PilotInputTest() {
        heli.OnInputLockChanged.Subscribe(holder, [this](bool locked) { lockChanges.push_back(locked); });
    }

    /// One frame to read the devices, and a step to take the sample.
    void Deliver() { Step(2); }

    // Queues press and release with no frame between them, so the key is already up again when the
    // frame ends. The empty state also lifts keys that an earlier Queue holds down.
    void Tap(Key key) {
        keyboard.Queue({key});
        keyboard.Queue({});
    }

    // Settings left out of feel keep their defaults. The result refers to the settings inside the
    // assigned asset, so a test can write to it later and change the feel in mid-flight.
    ZAVT_InputConfig::Settings& Configure(ZAVT_InputConfig::Settings feel) {
        craft.pilotSettings.inputConfig = MakeAsset<ZAVT_InputConfig>(feel);
        return Insider::SettingsOf(*pilot.Config());
    }

    bool IsOn(std::string_view map) const { return craft.actions->FindMap(map)->IsEnabled(); }
    Action& DemoAction(std::string_view name) const { return *craft.actions->FindAction("Demo", name); }

    Devices& devices = world.Service<Devices>();
    Screen& screen = world.Service<Screen>();
    Keyboard& keyboard = devices.Add<Keyboard>();
    Mouse& mouse = devices.Add<Mouse>();
    Gamepad& pad = devices.Add<Gamepad>();
    // Must stand before heli and pilot, which are references into it: members are built in the
    // order of their declaration.
    PilotedAircraft craft{scene};
    ZAVT_Helicopter& heli = craft.heli;
    ZAVT_InputManager& pilot = craft.pilot;
    SceneObject& holder = scene.CreateObject("Holder");
    std::vector<bool> lockChanges;
};

// From the devices to the hub

TEST_F(PilotInputTest, HandsTheSticksToTheHubInTheStepAfterTheFrame) {
    craft.Launch();
    pad.Queue({.leftStick = {-0.25f, 0.6f}, .rightStick = {0.5f, -1}});
    Step();
    EXPECT_EQ(heli.Collective(), 0);

    Step();
    EXPECT_EQ(heli.Collective(), 0.6f);
    EXPECT_EQ(heli.Pedal(), -0.25f);
    // No config was assigned here, and the stick arrives unshaped: 0.5 stays 0.5.
    EXPECT_EQ(heli.Cyclic(), Vec2(0.5f, -1));

    // Taking the provider away must also clear the last sample, or the hub would go on flying with
    // a collective of 0.6.
    pilot.SetProvider(nullptr);
    Step();
    EXPECT_EQ(pilot.CurrentState(), ZAVT_InputState{});
    EXPECT_EQ(heli.Collective(), 0);
}

TEST_F(PilotInputTest, APressTogglesTheEngineOnceAtAnyFrameRate) {
    // Without this the second toggle at each rate could be refused for following the first too
    // soon.
    craft.config.startStopCooldown = 0;
    craft.Launch();
    int toggles = 0;
    heli.OnEngineStateChanged.Subscribe(holder, [&](ZAVT_EngineState state) {
        // Counts the two states that a press leads to. Running, which the engine reaches by
        // itself, must not count.
        toggles += state == ZAVT_EngineState::Starting || state == ZAVT_EngineState::Shutdown;
    });

    // At the low rates one frame spans several steps, and the press must not act in each of them.
    // At 500 several frames pass between steps, and the press must not be lost before one takes
    // it.
    for (double framesPerSecond : {10.0, 30.0, 50.0, 60.0, 500.0}) {
        SCOPED_TRACE(framesPerSecond);
        toggles = 0;
        Tap(Key::E);
        RunFor(0.3, framesPerSecond);
        EXPECT_EQ(toggles, 1) << "released within its frame";

        keyboard.Queue({Key::E});
        RunFor(0.3, framesPerSecond);
        keyboard.Queue({});
        RunFor(0.3, framesPerSecond);
        // The count goes on from the tap, so 2 means that holding the key for 0.3 s added a single
        // toggle.
        EXPECT_EQ(toggles, 2) << "held";
    }
}

TEST_F(PilotInputTest, GathersTheFramesBetweenTwoStepsIntoOneSample) {
    Configure({.invertLookY = true, .lookSensitivity = 2, .cyclicRecenterRate = 0});
    craft.Launch();
    // The module starts with the Demo map off, so R and H would go unread without this.
    craft.actions->FindMap("Demo")->SetEnabled(true);
    // Scaled time stands still, so no step falls among these frames.
    world.Time().SetTimeScale(0);
    pad.Queue({.buttons = {GamepadButton::DpadUp}});
    for (Key key : {Key::C, Key::C, Key::R, Key::H}) {
        Tap(key);
        mouse.Queue({.delta = {1, 2}, .scroll = {0, 10}});
        Frames(1, 0.125);
    }
    // Without this release the dpad would stay held, and the sample after the gathered one would
    // carry zoom instead of being empty.
    pad.Queue({});
    EXPECT_EQ(pilot.CurrentState(), ZAVT_InputState{});

    world.Time().SetTimeScale(1);
    Frames(1, 0.06);
    // Look adds up over four frames: 4 × {1, 2} × sensitivity 2 = {8, 16}, with y inverted to -16.
    // Scroll adds 10 per frame. The dpad counts by time held, 4 × 0.125 s = 0.5 s at 8 per second,
    // measured in unscaled time since the scale was zero. The two taps of C merge into one flag.
    const ZAVT_InputState gathered{.look = {8, -16},
                                   .zoom = 4 * 10 + 0.5f * 8,
                                   .cameraSwitchPressed = true,
                                   .restartPressed = true,
                                   .toggleHudPressed = true};
    EXPECT_EQ(pilot.CurrentState(), gathered);
    Step();
    EXPECT_EQ(pilot.CurrentState(), ZAVT_InputState{});
}

// The curve blends the stick linearly with its cube. The default weight works out at 0.3: 0.7 ×
// 0.5 + 0.3 × 0.125 = 0.3875, while full deflection stays at 1. Weights are held between 0 and 1,
// so -1 gives the plain 0.5 and 3 gives the pure cube, 0.125. An override of the pitch inversion
// beats the config in both directions, as the fourth and the last row show.
TEST_F(PilotInputTest, ShapesAndInvertsTheStick) {
    ZAVT_InputConfig::Settings& feel = Configure({});
    craft.Launch();
    pad.Queue({.rightStick = {0.5f, -1}});
    const struct {
        ZAVT_InputConfig::Settings feel;
        std::optional<bool> invertPitch;
        Vec2 cyclic;
    } cases[] = {{{}, {}, {0.3875f, -1}},
                 {{.gamepadCyclicExpo = -1}, {}, {0.5f, -1}},
                 {{.gamepadCyclicExpo = 3}, {}, {0.125f, -1}},
                 {{.invertCyclicPitch = true}, false, {0.3875f, -1}},
                 {{.invertCyclicPitch = true}, {}, {0.3875f, 1}},
                 {{.invertCyclicRoll = true}, true, {-0.3875f, 1}}};
    for (const auto& row : cases) {
        // Overwrites the live asset in place; the module has to pick up the new values without
        // being restarted.
        feel = row.feel;
        // Otherwise the false set for the fourth row would still hold in the fifth, where the
        // config alone must decide.
        pilot.ClearControlOverrides();
        if (row.invertPitch) pilot.SetInvertPitch(*row.invertPitch);
        Deliver();
        EXPECT_THAT(heli.Cyclic(), IsNear(row.cyclic)) << "row " << &row - cases;
    }
}

// The mouse moves a stored cyclic that springs back towards the centre, and the gamepad stick is
// added on top of it. Free look has to stop all of this: mouse, stick and spring.
TEST_F(PilotInputTest, TheMousePushesTheCyclicAgainstASpringAndFreeLookFreezesIt) {
    craft.Launch();
    pilot.SetCyclicSensitivity(2);
    const float keptPerFrame = std::exp(-5 * 0.02f);
    mouse.Queue({.delta = {20, -500}});
    Step();
    // The binding scales by 0.01 and the sensitivity by 2, so {20, -500} becomes {0.4, -10}. The
    // limit of -1 applies before the spring, which leaves about {0.36, -0.90} after a frame of
    // 0.02 s.
    const Vec2 pushed = Vec2(0.4f, -1) * keptPerFrame;

    mouse.Queue({.delta = {30, 0}, .buttons = {MouseButton::Right}});
    pad.Queue({.rightStick = {-0.5f, -0.5f}});
    Deliver();
    EXPECT_EQ(pilot.CurrentState().look, Vec2(30, 0));
    // Ten more steps would show a spring that still ran: it would shrink the value by about a
    // factor of e.
    Step(10);
    EXPECT_TRUE(pilot.CurrentState().freeLookHeld);
    EXPECT_THAT(heli.Cyclic(), IsNear(pushed));

    mouse.Queue({});
    Deliver();
    // The spring resumes from the frozen value for one frame, then the stick is added: 0.36 × 0.90
    // - 0.5 is about -0.17. Pitch would come to about -1.32 and is limited to -1.
    EXPECT_THAT(heli.Cyclic(), IsNear(Vec2(pushed.x * keptPerFrame - 0.5f, -1)));
}

TEST_F(PilotInputTest, BusyFramesAllocateNothing) {
    Configure({});
    craft.Launch();
    Touchscreen& touch = devices.Add<Touchscreen>();
    Gamepad& onScreen = devices.OnScreenGamepad();
    // Parsed ahead of time, so that the measured frames pay only for the write.
    const ControlPath pedals = ControlPath::Parse("<Gamepad>/leftStick/x");
    // Lets work that is done once at the start happen before the counting begins.
    Step(2);

    const auto play = [&] {
        for (int frame = 0; frame < 50; ++frame) {
            Tap(Key::C);
            mouse.Queue({.position = {frame, 0}, .delta = {1, 1}});
            // Each finger touches down on an even frame and lifts on the next, so new finger
            // numbers keep coming up.
            touch.Queue({.finger = frame / 2, .down = frame % 2 == 0});
            pad.Queue({.rightStick = {0.5f, 0}});
            onScreen.Write(pedals, 0.5f);
            Frames(1);
        }
    };
    EXPECT_EQ(AllocationsDuring(play), 0u);
    // Shows that the measured frames really carried input, here from the on-screen pad while the
    // real one leaves its left stick centred.
    EXPECT_EQ(heli.Pedal(), 0.5f);
}

TEST_F(PilotInputTest, AMissingOrIncompleteAssetIsReportedOnceAndGivesNoInput) {
    craft.pilotSettings.actionsAsset = nullptr;
    craft.Launch();
    Deliver();
    EXPECT_THAT(TakeProblems(), ElementsAre("ZAVT: No input actions asset assigned on 'Aircraft'. Assign "
                                            "ZAVT_InputActions or run the Setup Wizard. Input disabled."));

    const std::pair<const char*, const char*> required[] = {
        {"Flight", "Collective"}, {"Flight", "Pedals"},   {"Flight", "Cyclic"},      {"Flight", "EngineToggle"},
        {"Camera", "Look"},       {"Camera", "FreeLook"}, {"Camera", "CameraSwitch"}};
    // Flies on a new asset that lacks one action. The map is added before the name is compared, so
    // the map itself is there even when its action is not. A name that matches nothing leaves the
    // asset complete.
    const auto flyWithout = [&](std::string_view missing) {
        auto asset = craft.pilotSettings.actionsAsset = std::make_shared<ActionAsset>();
        for (const auto& [map, name] : required) {
            if (!asset->FindMap(map)) asset->AddMap(map);
            if (name != missing) asset->FindMap(map)->AddAction(name, ActionKind::Axis).Bind("<Keyboard>/w");
        }
        // A new provider makes the module look at the asset again, and so gives it the chance to
        // report once more.
        pilot.SetProvider(std::make_shared<ZAVT_InputProvider_Actions>());
        keyboard.Queue({Key::W});
        Deliver();
    };
    for (const auto& [map, name] : required) {
        SCOPED_TRACE(name);
        flyWithout(name);
        EXPECT_THAT(TakeProblems(),
                    ElementsAre("ZAVT: Input actions asset on 'Aircraft' is missing required Flight/Camera actions. "
                                "Re-create ZAVT_InputActions or run the Setup Wizard. Input disabled."));
        EXPECT_EQ(pilot.CurrentState(), ZAVT_InputState{});
        EXPECT_FALSE(pilot.IsInputActive());
        EXPECT_FALSE(screen.IsCursorLocked());
    }

    // Nothing is left out, yet CyclicDelta, both zoom actions and the Demo map are absent. Input
    // must work without them.
    flyWithout("any of the optional ones");
    EXPECT_EQ(heli.Collective(), 1);
}

// Locks

TEST_F(PilotInputTest, FlightLocksStackAndSilenceOnlyTheFlightControls) {
    craft.Launch();
    // Read by one frame but not yet taken by a step, so the press of E and the mouse movement are
    // still pending when the lock arrives.
    keyboard.Queue({Key::W, Key::E});
    mouse.Queue({.delta = {100, 0}});
    Step();

    const auto first = pilot.AcquireLock(holder, Channel::Flight);
    const auto second = pilot.AcquireLock(heli, Channel::Flight);
    // Gives up the first lock without marking its token as released. The two Dispose calls that
    // follow must not count against the second lock, which still holds.
    pilot.ReleaseLock(first);
    EXPECT_FALSE(first->Released());
    first->Dispose();
    first->Dispose();
    EXPECT_TRUE(first->Released());
    pilot.ReleaseLock(nullptr);
    // Another aircraft's module must not be able to release a lock that it did not grant.
    PilotedAircraft(scene).pilot.ReleaseLock(second);

    keyboard.Queue({Key::W, Key::E, Key::C});
    Deliver();
    EXPECT_EQ(pilot.CurrentState(), ZAVT_InputState{.cameraSwitchPressed = true});
    EXPECT_TRUE(heli.IsInputLocked());

    second->Dispose();
    Deliver();
    EXPECT_EQ(pilot.CurrentState(), ZAVT_InputState{.collective = 1}) << "W is still held, the rest is forgotten";
    // E has been down since before the lock, so its release brings no new press. A press would
    // have begun a shutdown.
    EXPECT_EQ(heli.EngineState(), ZAVT_EngineState::Running);
    // Two stacked locks give one change to locked, and only the end of the last one gives the
    // change back.
    EXPECT_THAT(lockChanges, ElementsAre(true, false));
}

TEST_F(PilotInputTest, AFlightLockHoldsEvenWhenAnotherModuleEnablesTheSharedMap) {
    craft.Launch();
    // The token is dropped at once. The lock lives on because holder does, not because anyone
    // keeps the handle.
    pilot.AcquireLock(holder, Channel::Flight);
    PilotedAircraft other(scene, {{50, 100, 0}});
    // Both modules now share one set of maps, and the launch of the other turns Flight on for
    // both. A lock that merely switched the map off would let the stick through.
    other.pilotSettings.actionsAsset = craft.actions;
    other.Launch();

    pad.Queue({.leftStick = {1, 1}, .rightStick = {1, 1}});
    Tap(Key::E);
    Deliver();
    EXPECT_EQ(other.heli.Collective(), 1);
    EXPECT_EQ(pilot.CurrentState(), ZAVT_InputState{});
    EXPECT_EQ(heli.EngineState(), ZAVT_EngineState::Running);
}

TEST_F(PilotInputTest, ACameraLockSilencesOnlyTheCamera) {
    // Taken before the launch, so the lock has to survive the start of the module.
    pilot.AcquireLock(holder, Channel::Camera);
    craft.Launch();
    keyboard.Queue({Key::W, Key::C});
    mouse.Queue({.scroll = {0, 1}, .buttons = {MouseButton::Right}});
    Deliver();
    EXPECT_EQ(pilot.CurrentState(), ZAVT_InputState{.collective = 1});
    // The hub's lock event speaks of the flight controls alone.
    EXPECT_THAT(lockChanges, ElementsAre());
}

TEST_F(PilotInputTest, AnotherPilotsMapsBeginDisabledAndOnlyFlightComesBackWithARelease) {
    craft.pilotSettings.isPlayer = false;
    // Switched on beforehand to show that the launch turns them off, not that they were off
    // anyway.
    for (const char* map : {"Flight", "Camera", "Demo"}) craft.actions->FindMap(map)->SetEnabled(true);
    craft.Launch();
    EXPECT_FALSE(IsOn("Flight") || IsOn("Camera") || IsOn("Demo"));

    for (Channel channel : {Channel::Flight, Channel::Camera}) pilot.AcquireLock(holder, channel)->Dispose();
    EXPECT_TRUE(IsOn("Flight"));
    EXPECT_FALSE(IsOn("Camera"));
}

TEST_F(PilotInputTest, AnUnknownChannelThrowsAndChangesNothing) {
    craft.Launch();
    DemoAction("RestartDemo").SetEnabled(true);
    // The values on either side of the valid range, 0 to 2.
    for (int channel : {-1, 3}) EXPECT_THROW(pilot.AcquireLock(nullptr, Channel(channel)), std::invalid_argument);
    Step();
    // A map counts as enabled when one of its actions is. Demo is on through RestartDemo alone, so
    // had the failed calls switched the whole map, ToggleHUD would have changed with it.
    EXPECT_TRUE(pilot.IsInputActive() && IsOn("Flight") && IsOn("Camera") && IsOn("Demo"));
    EXPECT_FALSE(DemoAction("ToggleHUD").IsEnabled());
}

TEST_F(PilotInputTest, LocksWithoutALiveOwnerEndWithTheNextFrame) {
    craft.Launch();
    SceneObject& panel = scene.CreateObject("Panel");
    const auto kept = pilot.AcquireLock(holder, Channel::Camera);
    const auto orphan = pilot.AcquireLock(nullptr, Channel::Demo);
    pilot.AcquireLock(panel, Channel::Flight);
    panel.Destroy();
    Step();
    EXPECT_TRUE(orphan->Released());
    // The panel was destroyed before this step, yet its lock still shows after it and goes with
    // the next one.
    EXPECT_TRUE(pilot.IsInputLocked());
    EXPECT_TRUE(pilot.IsCameraLocked());

    // The listener empties the list that is being swept.
    const auto last = pilot.AcquireLock(holder, Channel::Demo);
    heli.OnInputLockChanged.Subscribe(holder, [&](bool) {
        kept->Dispose();
        last->Dispose();
    });
    Step();
    EXPECT_FALSE(heli.IsInputLocked() || pilot.IsCameraLocked());
}

TEST_F(PilotInputTest, ATokenMayOutliveItsModuleItsOwnerAndItsWorld) {
    std::shared_ptr<ZAVT_InputLockToken> token;
    {
        TestWorld other;
        PilotedAircraft doomed(other.scene);
        doomed.Launch();
        token = doomed.pilot.AcquireLock(doomed.heli, Channel::Flight);
    }
    // The token must notice that its owner is gone, and Dispose must not reach for the module that
    // died with the inner world.
    EXPECT_FALSE(token->Owner());
    EXPECT_FALSE(token->Released());
    token->Dispose();
    EXPECT_TRUE(token->Released());
}

// Disabling

TEST_F(PilotInputTest, ThePilotFliesAgainAfterACrashAndARespawn) {
    // Has the damage module switch the pilot off in a crash and on again at the respawn.
    Insider::SettingsOf(craft.damage).disableWhileCrashed = {pilot};
    craft.Launch();
    DemoAction("RestartDemo").SetEnabled(true);
    pad.Queue({.leftStick = {0, 0.6f}});
    Deliver();

    Strike(heli, 50);
    Step();
    pad.Queue({.leftStick = {0, -0.2f}});
    Deliver();
    // The hub keeps the last command it was given; the new -0.2 does not reach it while the pilot
    // is off.
    EXPECT_EQ(heli.Collective(), 0.6f);
    EXPECT_FALSE(IsOn("Flight") || IsOn("Camera") || IsOn("Demo") || screen.IsCursorLocked());

    // Enabled by someone else while the module is off. Coming back must not undo it.
    DemoAction("OpenSettings").SetEnabled(true);
    craft.damage.RespawnAtSpawn();
    Tap(Key::R);
    Tap(Key::H);
    Deliver();
    // RestartDemo was on before the crash and works again, while ToggleHUD was off and stays off,
    // so the tap of H leaves no trace.
    EXPECT_EQ(pilot.CurrentState(), (ZAVT_InputState{.collective = -0.2f, .restartPressed = true}));
    EXPECT_TRUE(DemoAction("OpenSettings").IsEnabled());
    EXPECT_TRUE(screen.IsCursorLocked());
}

TEST_F(PilotInputTest, AProviderIsInitialisedOnceForEachDisposalAndLocksOutlastBoth) {
    // Writes down the calls it gets, in order. A map switched on adds a capital letter and one
    // switched off a small one, so "fCd" means that only Camera is on.
    struct Recorder final : IZAVT_InputProvider {
        bool IsReady() const override { return true; }
        void Initialize(ZAVT_InputManager*) override { calls += "init "; }
        void SetMapEnabled(Channel channel, bool on) override { calls += (on ? "FCD" : "fcd")[IndexOf(channel)]; }
        void Tick(float) override {}
        ZAVT_InputState Consume() override { return {}; }
        void ResetState() override { calls += " reset"; }
        void Dispose() override { calls += "dispose "; }
        std::string Take() { return std::exchange(calls, {}); }
        std::string calls;
    };
    const auto provider = std::make_shared<Recorder>();
    pilot.SetProvider(provider);
    EXPECT_EQ(provider->Take(), "init FCd");
    craft.Launch();
    // A provider is initialised when it is handed over, even before the launch, and again when the
    // launch enables the module.
    EXPECT_EQ(provider->Take(), "init FCd");

    pilot.AcquireLock(holder, Channel::Flight);
    // The map goes off first and the pending input is cleared after it.
    EXPECT_EQ(provider->Take(), "f reset");
    pilot.SetEnabled(false);
    pilot.SetEnabled(true);
    EXPECT_EQ(provider->Take(), "dispose init fCd");

    pilot.SetEnabled(false);
    pilot.SetProvider(provider);
    pilot.SetEnabled(true);
    // Handing over a provider while the module is disabled disposes it again and leaves the
    // initialisation to the next enabling. Dispose must therefore bear a second call in a row.
    EXPECT_EQ(provider->Take(), "dispose dispose init fCd");
}

// The cursor

TEST_F(PilotInputTest, FreesTheCursorWhileAnythingSpeaksAgainstCaptureAndThenTakesItBack) {
    ZAVT_InputConfig::Settings& feel = Configure({});
    craft.Launch();
    std::shared_ptr<ZAVT_InputLockToken> lock;
    // Each entry puts one obstacle in the way when given true and removes it when given false.
    // Removing it must be enough for the cursor to be captured again, without a click.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { feel.lockCursorDuringFlight = !on; },
        [&](bool on) { pilot.SetLockCursorDuringFlight(on ? std::optional(false) : std::nullopt); },
        [&](bool on) { pilot.SetCursorCaptureSuppressed(on); },
        [&](bool on) { mouse.SetEnabled(!on); },
        [&](bool on) { screen.SetFocus(!on); },
        [&](bool on) { on ? void(lock = pilot.AcquireLock(holder, Channel::Camera)) : lock->Dispose(); }};
    Step();
    for (const auto& obstruct : obstacles) {
        for (bool on : {true, false}) {
            obstruct(on);
            Step();
            EXPECT_EQ(screen.IsCursorLocked(), !on) << "obstacle " << &obstruct - obstacles;
        }
    }
}

TEST_F(PilotInputTest, ACursorThatThePlayerFreedWaitsForAClick) {
    craft.Launch();
    mouse.Queue({.buttons = {MouseButton::Left}});
    Step();
    screen.SetCursorLocked(false);
    // The left button was already down and the right one is the wrong one, so neither counts as a
    // click.
    mouse.Queue({.buttons = {MouseButton::Left, MouseButton::Right}});
    Step(3);
    EXPECT_FALSE(screen.IsCursorLocked());

    mouse.Queue({});
    // Pressed and released within one frame. The press has to count although the button is up when
    // the frame ends.
    mouse.Queue({.buttons = {MouseButton::Left}});
    mouse.Queue({});
    Step();
    EXPECT_TRUE(screen.IsCursorLocked());
}

// The first aircraft has captured the cursor. A second module may free it only if it would itself
// capture: the third row does and is suppressed, while the others are not the player's or do not
// lock the cursor.
TEST_F(PilotInputTest, AModuleThatNeverCapturesLeavesThePlayersCursorAlone) {
    craft.Launch();
    const struct {
        bool isPlayer, locksCursor, staysLocked;
    } cases[] = {{false, true, true}, {true, false, true}, {true, true, false}};
    for (const auto& [isPlayer, locksCursor, staysLocked] : cases) {
        PilotedAircraft other(scene, {{50, 100, 0}});
        other.pilotSettings.isPlayer = isPlayer;
        other.pilot.SetLockCursorDuringFlight(locksCursor);
        other.pilot.SetCursorCaptureSuppressed(true);
        other.Launch();
        Step(2);
        EXPECT_EQ(screen.IsCursorLocked(), staysLocked);

        screen.SetCursorLocked(true);
        other.object.SetActive(false);
        EXPECT_EQ(screen.IsCursorLocked(), staysLocked) << "when disabled";
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
