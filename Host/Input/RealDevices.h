#pragma once

#include "Host/Input/RealGamepads.h"
#include "Host/System/Window.h"
#include "Platform/Input/Screen.h"

namespace GravenfoldGames::Host {

/// Feeds a world with what the user does to the keyboard, the mouse, gamepads, a touchscreen and the window.
class RealDevices {
public:
    RealDevices(const Window& source, Devices& worldDevices, Screen& worldScreen);
    ~RealDevices();

    void Handle(const SDL_Event& event);

    /// Tells the world the window's size, and captures or frees the cursor as the world wishes.
    void KeepInStep();

private:
    void OnWindow(const SDL_WindowEvent& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void OnMouseButton(const SDL_MouseButtonEvent& event);
    void OnFinger(const SDL_TouchFingerEvent& event);
    void QueueMouse(Vec2 delta, Vec2 scroll);

    const Window& window;
    Devices& devices;
    Screen& screen;

    Keyboard& keyboard;
    Mouse& mouse;
    std::map<SDL_TouchID, Ref<Touchscreen>> touchscreens;
    RealGamepads gamepads;

    KeyboardState keys;
    ButtonSet<MouseButton> mouseButtons;
    Vec2 cursor{0.0f};  ///< points from the top left, as SDL has it
};

}  // namespace GravenfoldGames::Host
