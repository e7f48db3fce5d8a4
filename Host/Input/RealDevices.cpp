#include "Host/Input/RealDevices.h"

#include "Host/Input/KeyMap.h"

namespace GravenfoldGames::Host {

namespace {

/// A touchpad reports fingers too, but they do not point at anything.
bool IsTouchpad(SDL_TouchID id) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(id);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

/// From shares of the window, counted from its top left.
Vec2 ToPixels(Vec2 share, const Screen& screen) {
    return Vec2(share.x, 1.0f - share.y) * screen.Size();
}

/// Whether the system made the event up from a finger, for programs that know only a mouse. A finger is a pointer
/// of its own here, and were it the mouse as well, a tap would press twice and could capture the cursor.
bool IsFromAFinger(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEWHEEL: return event.wheel.which == SDL_TOUCH_MOUSEID;
        default: return false;
    }
}

}  // namespace

RealDevices::RealDevices(const Window& source, Devices& worldDevices, Screen& worldScreen)
    : window(source),
      devices(worldDevices),
      screen(worldScreen),
      keyboard(devices.Add<Keyboard>()),
      mouse(devices.Add<Mouse>()),
      gamepads(devices) {
    // A finger that also moved the mouse would steer twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();  // or a held key may bring up a choice of accents

    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        const SDL_TouchID id = SDL_GetTouchDevice(i);
        if (id != SDL_MOUSE_TOUCHID && !IsTouchpad(id)) touchscreens[id] = devices.Add<Touchscreen>();
    }
    KeepInStep();
}

RealDevices::~RealDevices() {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    devices.Remove(keyboard);
    devices.Remove(mouse);
    for (const auto& [id, touchscreen] : touchscreens) devices.Remove(*touchscreen);
}

void RealDevices::Handle(const SDL_Event& event) {
    if (IsFromAFinger(event)) return;
    switch (event.type) {
        case SDL_WINDOWEVENT: OnWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
        case SDL_MOUSEMOTION:
            cursor = {event.motion.x, event.motion.y};
            QueueMouse({event.motion.xrel, -event.motion.yrel}, {});
            break;
        case SDL_MOUSEWHEEL: QueueMouse({}, {event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(event.tfinger); break;
        default: gamepads.Handle(event);
    }
}

void RealDevices::KeepInStep() {
    const glm::ivec2 size = glm::max(window.SizeInPixels(), 1);
    screen.SetSize(size.x, size.y);

    const SDL_bool wanted = screen.IsCursorLocked() ? SDL_TRUE : SDL_FALSE;
    if (wanted != SDL_GetRelativeMouseMode() && SDL_SetRelativeMouseMode(wanted) != 0) screen.SetCursorLocked(false);
}

void RealDevices::OnWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) screen.SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        screen.SetFocus(false);
        keys = {};
        mouseButtons = {};
    }
}

void RealDevices::OnKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    if (!key || event.repeat) return;

    keys.Set(*key, event.state == SDL_PRESSED);
    keyboard.Queue(keys);
}

void RealDevices::OnMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    switch (event.button) {
        case SDL_BUTTON_LEFT: mouseButtons.Set(MouseButton::Left, down); break;
        case SDL_BUTTON_RIGHT: mouseButtons.Set(MouseButton::Right, down); break;
        case SDL_BUTTON_MIDDLE: mouseButtons.Set(MouseButton::Middle, down); break;
    }
    cursor = {event.x, event.y};
    QueueMouse({}, {});
}

void RealDevices::QueueMouse(Vec2 delta, Vec2 scroll) {
    // A captured cursor rests in the middle. Left to wander unseen, it would come to lie on some button.
    const Vec2 share = screen.IsCursorLocked() ? Vec2(0.5f) : (cursor + 0.5f) / Vec2(window.SizeInPoints());
    mouse.Queue({ToPixels(share, screen), delta, scroll, mouseButtons});
}

void RealDevices::OnFinger(const SDL_TouchFingerEvent& event) {
    if (IsTouchpad(event.touchId)) return;

    Ref<Touchscreen>& touchscreen = touchscreens[event.touchId];
    if (!touchscreen) touchscreen = devices.Add<Touchscreen>();
    touchscreen->Queue({event.fingerId, ToPixels({event.x, event.y}, screen), event.type != SDL_FINGERUP});
}

}  // namespace GravenfoldGames::Host
