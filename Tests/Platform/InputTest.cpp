/*
 * Checks the way of input from devices to actions and pointer events. A test queues device states,
 * Step() runs a frame that takes them in order, and the actions of the attached asset then give
 * what their bindings read. A queued state describes the whole keyboard, mouse or gamepad, so a
 * key is let go by queuing a state without it, while a touch state describes one finger. Some
 * changes, such as disabling or removing a device, show in the actions at once, and the tests
 * check those without a frame between.
 */
#include "Platform/Input/ActionAsset.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames {
namespace {

using enum PointerPhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class InputTest : public WorldTest {
protected:
    // The asset is attached while it has no actions yet, so whatever the tests add later has to be
    // picked up as well.
    InputTest() { devices.Attach(asset); }

    // Enables the action before it has bindings, so those added afterwards must take effect on a
    // live action. Tests hold several of these references at once, so adding an action must not
    // move the earlier ones.
    Action& NewAction(ActionKind kind) {
        Action& action = map.AddAction("Action", kind);
        action.SetEnabled(true);
        return action;
    }

    Action& NewArrows() {
        return NewAction(ActionKind::Vector2)
            .BindComposite("2DVector", {{"Up", "<Keyboard>/upArrow"},
                                        {"Down", "<Keyboard>/downArrow"},
                                        {"Left", "<Keyboard>/leftArrow"},
                                        {"Right", "<Keyboard>/rightArrow"}});
    }

    /// Runs a frame, and gives each pointer event as its phase, its finger and its x.
    std::vector<std::tuple<PointerPhase, int, float>> NextPointerEvents() {
        // The devices keep the events of the latest frame, so each call returns those of its own
        // frame.
        Step();
        std::vector<std::tuple<PointerPhase, int, float>> seen;
        for (const PointerEvent& event : devices.PointerEvents()) {
            // The mouse has no finger of its own, so it gets a number that no finger in these
            // tests uses.
            seen.emplace_back(event.phase, event.isMouse ? TheMouse : event.pointer.finger, event.position.x);
        }
        return seen;
    }

    static auto Did(PointerPhase phase, int finger, float x) { return std::tuple(phase, finger, x); }
    static constexpr int TheMouse = -1;

    Devices& devices = world.Service<Devices>();
    Keyboard& keyboard = devices.Add<Keyboard>();
    Mouse& mouse = devices.Add<Mouse>();
    Gamepad& pad = devices.Add<Gamepad>();
    Touchscreen& touch = devices.Add<Touchscreen>();
    ActionAsset asset;
    // Initialised from `asset`, which therefore has to be declared first.
    ActionMap& map = asset.AddMap("Map");
};

TEST_F(InputTest, PathsReachTheControlsThatTheyName) {
    keyboard.Queue({Key::Z, Key::Digit0, Key::F12, Key::Escape, Key::RightAlt, Key::PageDown, Key::Slash});
    mouse.Queue({.position = {3, 4}, .delta = {5, 6}, .scroll = {7, 8}, .buttons = {MouseButton::Right}});
    pad.Queue(
        {.leftStick = {0.1f, 0.2f},
         .rightStick = {0.3f, 0.4f},
         .leftTrigger = 0.5f,
         .rightTrigger = 0.6f,
         .buttons = {GamepadButton::West, GamepadButton::Select, GamepadButton::DpadLeft, GamepadButton::DpadUp}});
    Step();

    // A control with a single value is read into x and leaves y at 0, even for a path such as
    // scroll/y. Some controls that were not touched are listed too, to show that a path does not
    // pick up its neighbours.
    const std::pair<const char*, Vec2> cases[] = {
        {"<Keyboard>/z", {1, 0}},
        {"<Keyboard>/y", {0, 0}},
        {"<Keyboard>/0", {1, 0}},
        {"<Keyboard>/f12", {1, 0}},
        {"<Keyboard>/escape", {1, 0}},
        {"<Keyboard>/rightAlt", {1, 0}},
        {"<Keyboard>/pageDown", {1, 0}},
        {"<Keyboard>/slash", {1, 0}},
        {"<Mouse>/position", {3, 4}},
        {"<Mouse>/delta", {5, 6}},
        {"<Mouse>/scroll/y", {8, 0}},
        {"<Mouse>/rightButton", {1, 0}},
        {"<Mouse>/leftButton", {0, 0}},
        {"<Gamepad>/leftStick/x", {0.1f, 0}},
        {"<Gamepad>/leftStickPress", {0, 0}},
        {"<Gamepad>/rightStick", {0.3f, 0.4f}},
        {"<Gamepad>/leftTrigger", {0.5f, 0}},
        {"<Gamepad>/rightTrigger", {0.6f, 0}},
        {"<Gamepad>/buttonWest", {1, 0}},
        {"<Gamepad>/select", {1, 0}},
        {"<Gamepad>/dpad", {-1, 1}},
        {"<Gamepad>/dpad/left", {1, 0}},
    };
    for (const auto& [path, value] : cases) EXPECT_EQ(devices.Read(ControlPath::Parse(path)), value) << path;
}

TEST_F(InputTest, CompositesCombineKeys) {
    Action& arrows = NewArrows();
    Action& axis =
        NewAction(ActionKind::Axis)
            .BindComposite("1DAxis", {{"Negative", "<Keyboard>/downArrow"}, {"Positive", "<Keyboard>/upArrow"}},
                           "Scale(factor=2)");
    // Two arrows at right angles give a vector of length 1, not (1, −1). Opposite keys cancel, so
    // up, down and left together leave just left.
    const float diagonal = std::sqrt(0.5f);
    const struct {
        KeyboardState keys;
        float axis;
        Vec2 arrows;
    } cases[] = {{{Key::UpArrow}, 2, {0, 1}},
                 {{Key::DownArrow, Key::RightArrow}, -2, {diagonal, -diagonal}},
                 {{Key::UpArrow, Key::DownArrow, Key::LeftArrow}, 0, {-1, 0}},
                 {{}, 0, {0, 0}}};
    for (const auto& expected : cases) {
        keyboard.Queue(expected.keys);
        Step(2);
        EXPECT_EQ(axis.ReadAxis(), expected.axis);
        EXPECT_THAT(arrows.ReadVector(), IsNear(expected.arrows));
    }
}

TEST_F(InputTest, MouseMotionAddsUpOverOneFrameAndPassesItsModifierAndProcessors) {
    Action& look =
        NewAction(ActionKind::Vector2)
            .BindComposite("OneModifier", {{"Modifier", "<Mouse>/rightButton"}, {"Binding", "<Mouse>/delta"}},
                           "ScaleVector2(x=0.5, y=-1), Scale(factor=4)");
    mouse.Queue({.delta = {9, 9}});
    Step();
    // The modifier was not held, so the motion is dropped and not saved up for when it is.
    EXPECT_EQ(look.ReadVector(), Vec2(0));

    mouse.Queue({.delta = {1, 2}, .buttons = {MouseButton::Right}});
    mouse.Queue({.delta = {2, 3}, .buttons = {MouseButton::Right}});
    Step();
    // The motions add up to (3, 5). The first processor makes that (1.5, −5), and the factor of 4
    // makes it (6, −20).
    EXPECT_EQ(look.ReadVector(), Vec2(6, -20));
    Step();
    // Motion belongs to its frame: without new input it falls back to zero, although the button is
    // still held.
    EXPECT_EQ(look.ReadVector(), Vec2(0));
}

TEST_F(InputTest, TheBindingAndTheDeviceMovedFurthestWin) {
    Action& axis = NewAction(ActionKind::Axis).Bind("<Gamepad>/leftStick/y").Bind("<Gamepad>/leftTrigger");
    Gamepad& second = devices.Add<Gamepad>();
    pad.Queue({.leftStick = {0, 0.3f}, .leftTrigger = 0.5f});
    second.Queue({.leftStick = {0, -0.8f}});
    Step();
    // Size decides, not sign or order: −0.8 beats 0.5 and 0.3, although it comes from the device
    // added last.
    EXPECT_EQ(axis.ReadAxis(), -0.8f);

    devices.Remove(second);
    // No frame is run in between, so the removed device has to drop out of the reading at once.
    EXPECT_EQ(axis.ReadAxis(), 0.5f);
}

TEST_F(InputTest, APressCountsForItsOwnFrameOnlyHoweverShortOrLong) {
    Action& button = NewAction(ActionKind::Button).Bind("<Keyboard>/e");
    // A press is a change from up to down anywhere within the frame; held is the state at its end.
    // So down and up in one frame is pressed but not held, and up and down again counts as a new
    // press. A frame without states leaves the key as it was.
    const struct {
        std::vector<KeyboardState> states;
        bool pressed, held;
    } frames[] = {{{{Key::E}, {}}, true, false},     {{}, false, false},           {{{Key::E}}, true, true},
                  {{{Key::E, Key::W}}, false, true}, {{{}, {Key::E}}, true, true}, {{}, false, true}};
    for (const auto& frame : frames) {
        // Prints the row number on failure. The loop has to bind by reference, or this would not
        // be a distance within the table.
        SCOPED_TRACE(&frame - frames);
        for (const KeyboardState& state : frame.states) keyboard.Queue(state);
        Step();
        EXPECT_EQ(button.WasPressed(), frame.pressed);
        EXPECT_EQ(button.IsHeld(), frame.held);
    }
}

TEST_F(InputTest, ADisabledActionReadsZeroAndComesBackHeldButNeitherPressedNorMoved) {
    Action& button = NewAction(ActionKind::Button).Bind("<Keyboard>/e");
    Action& lean = map.AddAction("Lean", ActionKind::Vector2).Bind("<Gamepad>/rightStick").Bind("<Mouse>/delta");
    keyboard.Queue({Key::E});
    Step();
    map.SetEnabled(false);
    EXPECT_FALSE(button.WasPressed());

    // The key goes up and down again while the action is disabled. That would count as a press in
    // this very frame if enabling looked back at it.
    keyboard.Queue({});
    keyboard.Queue({Key::E});
    pad.Queue({.rightStick = {0.3f, 0}});
    mouse.Queue({.delta = {40, 0}});
    Step();
    EXPECT_EQ(button.ReadAxis(), 0);
    EXPECT_EQ(lean.ReadVector(), Vec2(0));

    // The motion of this frame came while it was disabled.
    map.SetEnabled(true);
    EXPECT_TRUE(button.IsHeld());
    EXPECT_FALSE(button.WasPressed());
    // A stick has a lasting position and comes back with it, but mouse motion is an event of the
    // past. Were the 40 still counted, it would win over the 0.3.
    EXPECT_EQ(lean.ReadVector(), Vec2(0.3f, 0));

    mouse.Queue({.delta = {2, 0}});
    Step();
    EXPECT_FALSE(button.WasPressed());
    // New motion counts again, and 2 is further than the stick's 0.3.
    EXPECT_EQ(lean.ReadVector(), Vec2(2, 0));
}

TEST_F(InputTest, ADisabledDeviceLetsGoAndHearsNothing) {
    Action& arrows = NewArrows();
    keyboard.Queue({Key::UpArrow});
    Step();
    keyboard.Queue({Key::LeftArrow});
    // This has to drop both the arrow that is held and the state that is still queued.
    keyboard.SetEnabled(false);
    keyboard.Queue({Key::RightArrow});
    EXPECT_EQ(arrows.ReadVector(), Vec2(0));
    EXPECT_FALSE(devices.Has(DeviceKind::Keyboard));

    keyboard.SetEnabled(true);
    Step();
    // Neither the held key nor the states queued before and during the pause come back; the
    // keyboard starts with nothing pressed.
    EXPECT_EQ(arrows.ReadVector(), Vec2(0));
    keyboard.Queue({Key::DownArrow});
    Step();
    EXPECT_EQ(arrows.ReadVector(), Vec2(0, -1));
}

TEST_F(InputTest, OnScreenControlsShareAGamepadAndReachTheActionsAtOnce) {
    Action& stick = NewAction(ActionKind::Vector2).Bind("<Gamepad>/leftStick");
    Action& button = NewAction(ActionKind::Button).Bind("<Gamepad>/dpad/y");
    // Write() acts without a queue or a frame. The two halves of the stick are written one after
    // the other, so each must keep what the other has set.
    devices.OnScreenGamepad().Write(ControlPath::Parse("<Gamepad>/leftStick/y"), 1.0f);
    devices.OnScreenGamepad().Write(ControlPath::Parse("<Gamepad>/leftStick/x"), -1.0f);
    devices.OnScreenGamepad().Write(ControlPath::Parse("<Gamepad>/dpad/up"), 1.0f);
    EXPECT_EQ(stick.ReadVector(), Vec2(-1, 1));
    EXPECT_TRUE(button.WasPressed());
    EXPECT_THROW(pad.Write(ControlPath::Parse("<Keyboard>/w"), 1.0f), std::invalid_argument);
}

TEST_F(InputTest, PointersTellEveryPressMoveAndReleaseInOrder) {
    touch.Queue({.finger = 7, .position = {1, 0}});
    mouse.Queue({.position = {2, 0}, .buttons = {MouseButton::Left}});
    touch.Queue({.finger = 8, .position = {3, 0}});
    mouse.Queue({.position = {2, 0}});
    touch.Queue({.finger = 7, .position = {4, 0}, .down = false});
    touch.Queue({.finger = 9, .down = false});
    // A mouse state that both moves and presses gives the move first, so that the press happens at
    // the new place, and a finger lifted elsewhere moves there before its release. Finger 9 was
    // not down, so lifting it gives nothing.
    EXPECT_THAT(NextPointerEvents(),
                ElementsAre(Did(Press, 7, 1), Did(Move, TheMouse, 2), Did(Press, TheMouse, 2), Did(Press, 8, 3),
                            Did(Release, TheMouse, 2), Did(Move, 7, 4), Did(Release, 7, 4)));
    // Still true although the button went up again within the frame.
    EXPECT_TRUE(devices.WasPressed(MouseButton::Left));
    EXPECT_TRUE(devices.IsAnyPointerDown());

    EXPECT_THAT(NextPointerEvents(), IsEmpty());
    EXPECT_FALSE(devices.WasPressed(MouseButton::Left));

    touch.Queue({.finger = 8, .position = {5, 0}});
    devices.Remove(touch);
    // The queued move to 5 is dropped with the device, so the cancel comes at 3, the last place
    // that was seen.
    EXPECT_THAT(NextPointerEvents(), ElementsAre(Did(Cancel, 8, 3)));
    EXPECT_FALSE(devices.IsAnyPointerDown());
}

TEST_F(InputTest, ThePrimaryPointerIsTheFirstFingerOfATouchWhileItStaysDown) {
    // Finger 1 starts the touch and is primary. Once it lifts, no other finger takes its place,
    // not even one that was already down or a new one. Only when all have lifted can the next
    // finger, here 2 again, be primary.
    const struct {
        std::int64_t finger;
        bool down, primaryDown;
    } steps[] = {{1, true, true},   {2, true, true},   {1, false, false}, {3, true, false},
                 {2, false, false}, {3, false, false}, {2, true, true},   {2, false, false}};
    for (const auto& [finger, down, primaryDown] : steps) {
        touch.Queue({.finger = finger, .down = down});
        Step();
        EXPECT_EQ(devices.IsPrimaryPointerDown(), primaryDown) << "finger " << finger << (down ? " down" : " up");
    }

    mouse.Queue({.buttons = {MouseButton::Right}});
    Step();
    EXPECT_FALSE(devices.IsPrimaryPointerDown());
    mouse.Queue({.buttons = {MouseButton::Left}});
    Step();
    EXPECT_TRUE(devices.IsPrimaryPointerDown()) << "the left mouse button";
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingWithoutAClick) {
    Action& arrows = NewArrows();
    mouse.Queue({.position = {2, 0}, .buttons = {MouseButton::Left}});
    touch.Queue({.finger = 7, .position = {1, 0}});
    Step();

    keyboard.Queue({Key::UpArrow});
    world.Service<Screen>().SetFocus(false);
    // The pointers end with Cancel and not Release, so whoever listens can tell that this was no
    // click.
    EXPECT_THAT(NextPointerEvents(), ElementsAre(Did(Cancel, TheMouse, 2), Did(Cancel, 7, 1)));
    // The arrow was queued before the focus went, but no frame had taken it yet; it must not come
    // through afterwards.
    EXPECT_EQ(arrows.ReadVector(), Vec2(0));
    EXPECT_FALSE(devices.IsAnyPointerDown());
}

TEST_F(InputTest, AMalformedBindingIsQuotedAndLeftOut) {
    // Expects an exception whose message holds the offending text in quotes, so that a mistake in
    // a long list of bindings can be found.
    const auto quotes = [](std::string text) {
        return ThrowsMessage<std::invalid_argument>(HasSubstr('"' + text + '"'));
    };
    Action& axis = NewAction(ActionKind::Axis);
    const char* const w = "<Keyboard>/w";

    for (const char* path : {"", "Keyboard/w", "<Keyboard>/", "<Keyboard>/w/x", "<Wheel>/w", "<Gamepad>/leftStick/z",
                             "<Gamepad>/leftTrigger/x", "<Gamepad>/leftStick"}) {
        EXPECT_THAT([&] { axis.Bind(path); }, quotes(path));
        // The first part is valid and the second is not. The whole composite has to fail, with no
        // binding left for the valid half.
        EXPECT_THAT(([&] { axis.BindComposite("1DAxis", {{"Positive", w}, {"Negative", path}}); }), quotes(path));
    }
    for (const char* processors :
         {"Grow(factor=2)", "Scale", "Scale(factor=)", "Scale(factor=2", "Scale(factor=2x)", "Scale(x=2)",
          "Scale(factor=nan)", "Scale(factor=2),", "Scale(factor=2)x", "ScaleVector2(x=1,y=1)"}) {
        EXPECT_THAT([&] { axis.Bind(w, processors); }, quotes(processors));
    }
    EXPECT_THAT(([&] { axis.BindComposite("3DAxis", {{"Positive", w}}); }), quotes("3DAxis"));
    EXPECT_THAT(([&] { axis.BindComposite("1DAxis", {{"Positive", w}, {"Up", w}}); }), quotes("Up"));
    EXPECT_THAT(([&] { axis.BindComposite("1DAxis", {{"Positive", w}}); }), quotes("Negative"));

    // Many of the failed calls above named this key correctly, so a zero here shows that none of
    // them left a binding behind.
    keyboard.Queue({Key::W});
    Step();
    EXPECT_EQ(axis.ReadAxis(), 0);
}

TEST_F(InputTest, AnAssetAndItsWorldMayEndInEitherOrder) {
    ActionAsset survivor;
    Action& button = survivor.AddMap("Map").AddAction("Jump", ActionKind::Button).Bind("<Keyboard>/space");
    button.SetEnabled(true);
    {
        TestWorld other;
        Devices& otherDevices = other.world.Service<Devices>();
        // The asset ends with this statement, while the world lives on. The devices must forget
        // it, or the Step() below would reach into a dead object.
        otherDevices.Attach(*std::make_unique<ActionAsset>());
        otherDevices.Attach(survivor);
        otherDevices.Add<Keyboard>().Queue({Key::Space});
        other.Step();
    }
    // The other order: the world has ended, and the action keeps its last state without asking its
    // devices.
    EXPECT_TRUE(button.IsHeld());
}

}  // namespace
}  // namespace GravenfoldGames
