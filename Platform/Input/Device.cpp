/*
 * Keeps the present state of each input device and turns changes of it into pointer events.
 * `Queue` only passes a state to `Devices`; `Apply` compares it with what is stored, reports the
 * differences and then stores it, so comparing must precede storing. The mouse and the touchscreen
 * report into one shared list, in which the serial tells devices apart.
 */
#include "Platform/Input/Device.h"

#include <stdexcept>

#include "Platform/Input/Devices.h"

namespace GravenfoldGames {

namespace {

// Only a reservation, not a limit: the list grows if more fingers land.
constexpr std::size_t UsualFingerCount = 10;

}  // namespace

Device::Device(Devices& owner, DeviceKind deviceKind) : devices(owner), kind(deviceKind), serial(owner.nextSerial++) {}

void Device::SetEnabled(bool on) {
    // Acts only on the change from enabled to disabled, and the flag is already off when `Silence`
    // runs.
    if (std::exchange(enabled, on) && !on) devices.Silence(*this);
}

void Device::StoreVector(std::size_t slot, Vec2 value) {
    slots[slot] = value.x;
    slots[slot + 1] = value.y;
}

void Device::Report(PointerPhase phase, Vec2 position, std::int64_t finger) {
    // The serial goes with the finger, so equal finger numbers on two devices stay distinct.
    devices.upcomingPointerEvents.push_back({{serial, finger}, phase, position, kind == DeviceKind::Mouse});
}

// Keyboard

void Keyboard::Queue(const KeyboardState& state) {
    devices.Enqueue(*this, state);
}

// Mouse

void Mouse::Queue(const MouseState& state) {
    devices.Enqueue(*this, state);
}

void Mouse::Apply(const MouseState& state) {
    // The move comes before a press or release, so the pointer is already in place. The first
    // state after a cancel reports a move even if the position equals the stored one.
    if (!pointing || state.position != VectorAt(Slot::MousePosition)) Report(PointerPhase::Move, state.position);
    pointing = true;

    const bool down = state.buttons.Has(MouseButton::Left);
    if (down != IsHeld(MouseButton::Left)) Report(down ? PointerPhase::Press : PointerPhase::Release, state.position);

    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        // Compares with the buttons still stored from the previous state, and only adds to the
        // set, so a press followed by a release in the same frame is kept.
        if (state.buttons.Has(button) && !IsHeld(button)) pressed.Set(button, true);
    }
    StoreButtons(state.buttons);
    StoreVector(Slot::MousePosition, state.position);
    // Adds up until `BeginFrame` clears it: deltas of (3, 0) and (2, 1) make (5, 1).
    StoreVector(Slot::MouseDelta, VectorAt(Slot::MouseDelta) + state.delta);
    StoreVector(Slot::MouseScroll, VectorAt(Slot::MouseScroll) + state.scroll);
}

void Mouse::BeginFrame() {
    pressed = {};
    StoreVector(Slot::MouseDelta, Vec2(0.0f));
    StoreVector(Slot::MouseScroll, Vec2(0.0f));
}

void Mouse::LetGo() {
    // Must read the position before the base class zeroes the slots. Clearing `pointing` prevents
    // a second cancel.
    if (std::exchange(pointing, false)) Report(PointerPhase::Cancel, VectorAt(Slot::MousePosition));
    Device::LetGo();
}

// Gamepad

void Gamepad::Queue(const GamepadState& state) {
    devices.Enqueue(*this, state);
}

void Gamepad::Apply(const GamepadState& state) {
    StoreButtons(state.buttons);
    StoreVector(Slot::LeftStick, state.leftStick);
    StoreVector(Slot::RightStick, state.rightStick);
    slots[Slot::LeftTrigger] = state.leftTrigger;
    slots[Slot::RightTrigger] = state.rightTrigger;
    DeriveDpadVector();
}

void Gamepad::Write(const ControlPath& control, Vec2 value) {
    // Checked before the enabled flag, so a wrong path throws on a disabled gamepad too.
    if (control.device != DeviceKind::Gamepad) throw std::invalid_argument("that control is not on a gamepad");
    if (!IsEnabled()) return;

    slots[control.slot] = value.x;
    if (control.isVector) slots[control.slot + 1] = value.y;
    // Only the direction buttons feed the dpad vector, so writing another control leaves it as it
    // is.
    if (control.slot >= IndexOf(GamepadButton::DpadUp) && control.slot <= IndexOf(GamepadButton::DpadRight)) {
        DeriveDpadVector();
    }
    devices.UpdateActions();
}

void Gamepad::DeriveDpadVector() {
    using enum GamepadButton;
    // Opposite directions cancel, and the vector is not clamped: up and right give (1, 1).
    StoreVector(Slot::Dpad, {slots[IndexOf(DpadRight)] - slots[IndexOf(DpadLeft)],
                             slots[IndexOf(DpadUp)] - slots[IndexOf(DpadDown)]});
}

// Touchscreen

Touchscreen::Touchscreen(Devices& owner) : Device(owner, DeviceKind::Touchscreen) {
    fingers.reserve(UsualFingerCount);
}

void Touchscreen::Queue(const FingerState& state) {
    devices.Enqueue(*this, state);
}

void Touchscreen::Apply(const FingerState& state) {
    const auto known = std::ranges::find(fingers, state.finger, &FingerState::finger);
    if (known == fingers.end()) {
        // The release of a finger that is not known, for instance one already cancelled, is
        // ignored.
        if (!state.down) return;
        // Tested before the finger is added: only one that lands on an untouched screen becomes
        // the primary.
        if (fingers.empty()) primaryDown = true;
        fingers.push_back(state);
        return Report(PointerPhase::Press, state.position, state.finger);
    }

    if (known->position != state.position) Report(PointerPhase::Move, state.position, state.finger);
    known->position = state.position;
    if (state.down) return;
    // Must precede the erasing, which moves the next finger to the front. With `primaryDown`
    // already off, that finger does not become primary.
    if (known == fingers.begin()) primaryDown = false;
    fingers.erase(known);
    Report(PointerPhase::Release, state.position, state.finger);
}

// Touches live in `fingers` rather than in the slots, so the base class has nothing to clear here.
void Touchscreen::LetGo() {
    for (const FingerState& held : fingers) Report(PointerPhase::Cancel, held.position, held.finger);
    fingers.clear();
    primaryDown = false;
}

}  // namespace GravenfoldGames
