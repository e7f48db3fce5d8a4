/*
 * Feeds made-up SDL events and a virtual joystick through RealDevices and checks what the world's
 * Devices and Screen then report. Frame carries each test: it queues events, hands over everything
 * SDL has waiting, lets RealDevices catch up, then advances the world one frame, after which Read
 * and the pointer events show the result. SDL measures y downward from the top while the expected
 * values count upward from the bottom, so the tests flip it. The last test checks the key table by
 * itself.
 */
#include <set>

#include "Host/Input/KeyMap.h"
#include "Host/Input/RealDevices.h"
#include "Tests/Host/HostTest.h"

namespace GravenfoldGames::Host {
namespace {

class RealDevicesTest : public HostTest {
protected:
    RealDevicesTest() {
        // SDL otherwise drops joystick input while no window of the program has the focus, which a
        // test window may never get.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        Frame();
    }

    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        // Polls until the queue is empty, so events SDL raised by itself, such as a joystick's
        // arrival, are handled along with the pushed ones.
        for (SDL_Event event; SDL_PollEvent(&event);) real.Handle(event);
        real.KeepInStep();
        Frames(1);
    }

    Vec2 Read(std::string_view control) const { return devices.Read(ControlPath::Parse(control)); }

    static SDL_Event KeyDown(SDL_Scancode place) {
        SDL_Event event{SDL_KEYDOWN};
        event.key.state = SDL_PRESSED;
        event.key.keysym.scancode = place;
        return event;
    }

    static SDL_Event Motion(Pixels to, Pixels by) {
        return {.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, to.x, to.y, by.x, by.y}};
    }

    // SDL gives finger positions as fractions of the window from its top left, not as pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        return {.tfinger = {type, 0, 7, finger, x, y, 0, 0, 1, 0}};
    }

    Devices& devices = world.Service<Devices>();
    Screen& screen = world.Service<Screen>();
    Window window{{.size = {400, 200}}};
    // Declared last because it is built from the three members above, and so it is destroyed
    // before the window.
    RealDevices real{window, devices, screen};
};

TEST_F(RealDevicesTest, AGamepadComesSteersPastItsDeadZoneAndGoes) {
    const std::size_t before = devices.All().size();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Frame();
    ASSERT_EQ(devices.All().size(), before + 1);
    // SDL finds a joystick by instance id only once it has been opened, so this relies on the
    // Frame above having opened it.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));

    // The cases build on each other, since no axis is put back. With the right stick still fully
    // up, pushing it left gives (-1, 1), shortened to length 1 as (-0.7071, 0.7071). The 0.575
    // case fits a dead zone of 0.15 with the rest stretched to full range: (0.575 - 0.15) / 0.85 =
    // 0.5.
    const struct {
        SDL_GameControllerAxis axis;
        float travel;
        const char* control;
        Vec2 expected;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 0.1f, "<Gamepad>/leftStick", {0, 0}},
        {SDL_CONTROLLER_AXIS_LEFTX, 0.575f, "<Gamepad>/leftStick", {0.5f, 0}},
        {SDL_CONTROLLER_AXIS_RIGHTY, -1, "<Gamepad>/rightStick", {0, 1}},
        {SDL_CONTROLLER_AXIS_RIGHTX, -1, "<Gamepad>/rightStick", {-0.7071f, 0.7071f}},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, "<Gamepad>/rightTrigger", {1, 0}},
    };
    for (const auto& [axis, travel, control, expected] : cases) {
        SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(travel * SDL_JOYSTICK_AXIS_MAX));
        Frame();
        EXPECT_THAT(Read(control), IsNear(expected, 1e-3f)) << control << " at " << travel;
    }
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    Frame();
    EXPECT_EQ(Read("<Gamepad>/buttonNorth").x, 1.0f);

    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_EQ(devices.All().size(), before);
    // The stick was last pushed to 0.575, so zero shows that its reading went with the gamepad.
    EXPECT_EQ(Read("<Gamepad>/leftStick"), Vec2(0));
}

TEST_F(RealDevicesTest, EachFingerIsAPointerOfItsOwnInPixelsFromTheBottom) {
    EXPECT_FALSE(devices.Has(DeviceKind::Touchscreen));
    Frame({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), Finger(SDL_FINGERDOWN, 2, 0.75f, 0.25f)});

    std::map<std::int64_t, Vec2> pressed;
    for (const PointerEvent& event : devices.PointerEvents()) {
        if (event.phase == PointerPhase::Press && !event.isMouse) pressed[event.pointer.finger] = event.position;
    }
    // In the 400 by 200 window, finger 1 at (0.25, 0.75) is 100 pixels across and 150 down, which
    // is 50 from the bottom.
    EXPECT_EQ(pressed, (decltype(pressed){{1, {100, 50}}, {2, {300, 150}}}));

    Frame({Finger(SDL_FINGERUP, 1, 0.25f, 0.75f)});
    EXPECT_TRUE(devices.IsAnyPointerDown());
    Frame({Finger(SDL_FINGERUP, 2, 0.75f, 0.25f)});
    EXPECT_FALSE(devices.IsAnyPointerDown());
}

TEST_F(RealDevicesTest, AFingerIsNotTheMouseAsWell) {
    // What the system makes of a tap for programs that know only a mouse.
    SDL_Event press{
        .button = {SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 100, 50}};
    SDL_Event moved = Motion({100, 50}, {60, 20});
    moved.motion.which = SDL_TOUCH_MOUSEID;
    Frame({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), moved, press});

    std::vector<bool> pressedBy;  // whether each press was the mouse's
    for (const PointerEvent& event : devices.PointerEvents()) {
        if (event.phase == PointerPhase::Press) pressedBy.push_back(event.isMouse);
    }
    EXPECT_THAT(pressedBy, testing::ElementsAre(false));
    EXPECT_FALSE(devices.WasPressed(MouseButton::Left));
    EXPECT_EQ(Read("<Mouse>/delta"), Vec2(0, 0));
}

TEST_F(RealDevicesTest, TheMouseCountsUpwardAndRestsInTheMiddleWhileCaptured) {
    Frame({Motion({10, 20}, {3, -4}), Motion({11, 19}, {1, -1})});
    // The last motion wins, read at the pixel's middle: x is 11 + 0.5 and y is 200 - 19 - 0.5. The
    // deltas add up instead, with y flipped: 3 + 1 and 4 + 1.
    EXPECT_THAT(Read("<Mouse>/position"), IsNear(Vec2(11.5f, 180.5f)));
    EXPECT_EQ(Read("<Mouse>/delta"), Vec2(4, 5));

    screen.SetCursorLocked(true);
    Frame({Motion({20, 19}, {9, 0})});
    EXPECT_EQ(Read("<Mouse>/position"), Vec2(200, 100));
    EXPECT_EQ(Read("<Mouse>/delta"), Vec2(9, 0));
    EXPECT_EQ(screen.IsCursorLocked(), SDL_GetRelativeMouseMode()) << "the world must learn if capture is refused";
}

TEST_F(RealDevicesTest, AKeyHeldWhenTheFocusWentStaysUpAfterwards) {
    const auto focus = [](Uint8 change) { return SDL_Event{.window = {SDL_WINDOWEVENT, 0, 0, change, 0, 0, 0, 0, 0}}; };
    Frame({KeyDown(SDL_SCANCODE_W)});
    EXPECT_EQ(Read("<Keyboard>/w").x, 1.0f);

    Frame({focus(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(screen.HasFocus());
    Frame({focus(SDL_WINDOWEVENT_FOCUS_GAINED), KeyDown(SDL_SCANCODE_9)});
    EXPECT_TRUE(screen.HasFocus());
    // No key-up event was ever sent for W, so it is losing the focus that has to release it.
    EXPECT_EQ(Read("<Keyboard>/w").x, 0.0f);
    EXPECT_EQ(Read("<Keyboard>/9").x, 1.0f);
}

TEST(KeyMapTest, EveryKeyHasExactlyOnePlace) {
    // A multiset keeps duplicates, so a key reachable from two scancodes counts 2 and one with no
    // scancode counts 0; both fail.
    std::multiset<Key> keys;
    for (int place = 0; place < SDL_NUM_SCANCODES; ++place) {
        if (const auto key = KeyAt(static_cast<SDL_Scancode>(place))) keys.insert(*key);
    }
    for (std::size_t i = 0; i < IndexOf(Key::Count); ++i) EXPECT_EQ(keys.count(Key(i)), 1u) << "key " << i;
}

}  // namespace
}  // namespace GravenfoldGames::Host
