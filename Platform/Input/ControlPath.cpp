/*
 * Resolves a control path to a device kind, a slot and whether it is a vector. The prefix selects
 * a layout, and the rest of the path is looked up among that layout's buttons and then its analog
 * controls. A button's slot is its place in its table of names, whereas an analog control names
 * its slot explicitly.
 */
#include "Platform/Input/ControlPath.h"

#include <optional>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

namespace GravenfoldGames {

namespace {

// clang-format off
// Each in the order of its enumeration.
constexpr std::string_view KeyNames[] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "escape", "space", "enter", "tab", "backspace", "capsLock",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "upArrow", "downArrow", "leftArrow", "rightArrow", "insert", "delete", "home", "end", "pageUp", "pageDown",
    "backquote", "minus", "equals", "leftBracket", "rightBracket", "backslash", "semicolon", "quote", "comma",
    "period", "slash",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "numpadPlus", "numpadMinus", "numpadMultiply", "numpadDivide", "numpadPeriod", "numpadEnter"};
constexpr std::string_view MouseButtonNames[] = {"leftButton", "rightButton", "middleButton"};
// The four directions of the dpad are buttons with a slash in their names; the dpad as a vector is
// listed among the analog controls.
constexpr std::string_view GamepadButtonNames[] = {
    "buttonSouth", "buttonEast", "buttonWest", "buttonNorth",
    "leftShoulder", "rightShoulder", "leftStickPress", "rightStickPress", "start", "select",
    "dpad/up", "dpad/down", "dpad/left", "dpad/right"};
// clang-format on

static_assert(std::size(KeyNames) == IndexOf(Key::Count));
// These compare the counts only. Two names in the wrong order would still compile, and each would
// then read the other's slot.
static_assert(std::size(MouseButtonNames) == IndexOf(MouseButton::Count));
static_assert(std::size(GamepadButtonNames) == IndexOf(GamepadButton::Count));

// For a vector, `slot` holds x and the slot after it holds y.
struct Analog {
    std::string_view name;
    std::size_t slot;
    bool isVector;
};

constexpr Analog MouseAnalogs[] = {
    {"position", Slot::MousePosition, true}, {"delta", Slot::MouseDelta, true}, {"scroll", Slot::MouseScroll, true}};
constexpr Analog GamepadAnalogs[] = {{"leftStick", Slot::LeftStick, true},
                                     {"rightStick", Slot::RightStick, true},
                                     {"dpad", Slot::Dpad, true},
                                     {"leftTrigger", Slot::LeftTrigger, false},
                                     {"rightTrigger", Slot::RightTrigger, false}};

// The spans view the constant tables above and own nothing.
struct Layout {
    std::string_view prefix;
    DeviceKind device;
    std::span<const std::string_view> buttons;
    std::span<const Analog> analogs;
};

// No prefix begins another, so at most one layout fits a path. There is none for a touchscreen, so
// no path can name a control on it.
constexpr Layout Layouts[] = {{"<Keyboard>/", DeviceKind::Keyboard, KeyNames, {}},
                              {"<Mouse>/", DeviceKind::Mouse, MouseButtonNames, MouseAnalogs},
                              {"<Gamepad>/", DeviceKind::Gamepad, GamepadButtonNames, GamepadAnalogs}};

// Buttons are compared by their whole name and come first, so "dpad/up" is the button in slot 10,
// while "dpad/x" goes on to the vector. Case counts.
std::optional<ControlPath> FindControl(const Layout& layout, std::string_view name) {
    for (std::size_t slot = 0; slot < layout.buttons.size(); ++slot) {
        if (layout.buttons[slot] == name) return ControlPath{layout.device, slot, false};
    }
    for (const Analog& analog : layout.analogs) {
        // A name that merely begins like an analog control, such as "leftStickFoo", matches none
        // of the endings below and ends as not found.
        if (!name.starts_with(analog.name)) continue;
        const std::string_view axis = name.substr(analog.name.size());
        if (axis.empty()) return ControlPath{layout.device, analog.slot, analog.isVector};
        if (analog.isVector && axis == "/x") return ControlPath{layout.device, analog.slot, false};
        // With 14 buttons, `leftStick` starts at slot 14 and `rightStick` at 16, so "rightStick/y"
        // is slot 17 and a single number. A trigger has no axes, so "leftTrigger/x" is not found.
        if (analog.isVector && axis == "/y") return ControlPath{layout.device, analog.slot + 1, false};
    }
    return std::nullopt;
}

}  // namespace

ControlPath ControlPath::Parse(std::string_view path) {
    for (const Layout& layout : Layouts) {
        if (!path.starts_with(layout.prefix)) continue;
        // A known prefix with an unknown name falls through to the same exception as an unknown
        // prefix.
        if (const auto control = FindControl(layout, path.substr(layout.prefix.size()))) return *control;
    }
    throw std::invalid_argument(fmt::format("the path \"{}\" names no control", path));
}

}  // namespace GravenfoldGames
