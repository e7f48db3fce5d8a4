#pragma once

#include <cstddef>
#include <string_view>

#include "Platform/Input/DeviceStates.h"

namespace GravenfoldGames {

enum class DeviceKind { Keyboard, Mouse, Gamepad, Touchscreen };

/// A device keeps its controls in a row of numbers: first its buttons, then these. A vector takes two slots.
namespace Slot {
inline constexpr std::size_t MousePosition = IndexOf(MouseButton::Count);
inline constexpr std::size_t MouseDelta = MousePosition + 2;
inline constexpr std::size_t MouseScroll = MouseDelta + 2;

inline constexpr std::size_t LeftStick = IndexOf(GamepadButton::Count);
inline constexpr std::size_t RightStick = LeftStick + 2;
inline constexpr std::size_t Dpad = RightStick + 2;
inline constexpr std::size_t LeftTrigger = Dpad + 2;
inline constexpr std::size_t RightTrigger = LeftTrigger + 1;

inline constexpr std::size_t Count = IndexOf(Key::Count);  ///< no device has more than a keyboard
}  // namespace Slot

/// One control of a kind of device, parsed once from its path. "/x" or "/y" picks one axis of a vector.
///
///     <Keyboard>/  w, 1, f1, space, leftShift, upArrow, numpad0 and so on
///     <Mouse>/     leftButton, rightButton, middleButton; the vectors position, delta, scroll
///     <Gamepad>/   buttonSouth, buttonEast, buttonWest, buttonNorth, leftShoulder, rightShoulder, leftStickPress,
///                  rightStickPress, start, select, dpad/up, dpad/down, dpad/left, dpad/right, leftTrigger,
///                  rightTrigger; the vectors leftStick, rightStick, dpad
struct ControlPath {
    /// Throws `std::invalid_argument`, quoting the path, if it names no control.
    static ControlPath Parse(std::string_view path);

    DeviceKind device;
    std::size_t slot;
    bool isVector;
};

}  // namespace GravenfoldGames
