#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

#include "Platform/Base/Math.h"

namespace GravenfoldGames {

// clang-format off
/// A key by its place on the keyboard, named after what a US layout prints there.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Space, Enter, Tab, Backspace, CapsLock,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow, Insert, Delete, Home, End, PageUp, PageDown,
    Backquote, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    NumpadPlus, NumpadMinus, NumpadMultiply, NumpadDivide, NumpadPeriod, NumpadEnter,
    Count
};

enum class MouseButton { Left, Right, Middle, Count };

/// The four face buttons go by their compass points, since every make prints something else on them.
enum class GamepadButton {
    South, East, West, North,
    LeftShoulder, RightShoulder, LeftStickPress, RightStickPress, Start, Select,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
// clang-format on

template <class Button>
constexpr std::size_t IndexOf(Button button) {
    return static_cast<std::size_t>(button);
}

/// The buttons of one device that are down: `{Key::W, Key::D}`.
template <class Button>
class ButtonSet {
public:
    ButtonSet() = default;
    ButtonSet(std::initializer_list<Button> buttons) {
        for (Button button : buttons) Set(button, true);
    }

    bool Has(Button button) const { return bits.test(IndexOf(button)); }
    void Set(Button button, bool down) { bits.set(IndexOf(button), down); }

    bool operator==(const ButtonSet&) const = default;

private:
    std::bitset<IndexOf(Button::Count)> bits;
};

using KeyboardState = ButtonSet<Key>;

struct MouseState {
    Vec2 position{0.0f};  ///< pixels from the bottom left of the screen
    Vec2 delta{0.0f};     ///< pixels moved since the previous state; up is positive
    Vec2 scroll{0.0f};    ///< turned since the previous state; up is positive
    ButtonSet<MouseButton> buttons{};
};

struct GamepadState {
    Vec2 leftStick{0.0f};       ///< -1..1 each; up is positive
    Vec2 rightStick{0.0f};      ///< -1..1 each; up is positive
    float leftTrigger = 0.0f;   ///< 0..1
    float rightTrigger = 0.0f;  ///< 0..1
    ButtonSet<GamepadButton> buttons{};

    bool operator==(const GamepadState&) const = default;
};

/// One finger of a touchscreen. The others stay as they are.
struct FingerState {
    std::int64_t finger = 0;  ///< any number that stays the same from landing to lifting
    Vec2 position{0.0f};      ///< pixels from the bottom left of the screen
    bool down = true;
};

}  // namespace GravenfoldGames
