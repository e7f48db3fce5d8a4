#pragma once

#include <array>
#include <vector>

#include "Platform/Base/Ref.h"
#include "Platform/Input/ControlPath.h"
#include "Platform/Input/PointerEvent.h"

namespace GravenfoldGames {

class Devices;

/// Something that a person holds, or that code pretends to: nobody who reads it can tell. `Devices::Add` makes one.
///
/// A queued state takes effect at the start of the next frame and holds until the next state.
class Device : public Tracked {
public:
    virtual ~Device() = default;

    DeviceKind Kind() const { return kind; }

    /// Disabling a device lets go of what it held. It then ignores every state, also those that were still queued.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);

protected:
    Device(Devices& owner, DeviceKind deviceKind);

    template <class Button>
    void StoreButtons(const ButtonSet<Button>& down) {
        for (std::size_t i = 0; i < IndexOf(Button::Count); ++i) slots[i] = down.Has(Button(i)) ? 1.0f : 0.0f;
    }
    void StoreVector(std::size_t slot, Vec2 value);
    Vec2 VectorAt(std::size_t slot) const { return {slots[slot], slots[slot + 1]}; }
    void Report(PointerPhase phase, Vec2 position, std::int64_t finger = 0);

    /// Forgets what counts for one frame only.
    virtual void BeginFrame() {}
    virtual void LetGo() { slots.fill(0.0f); }

    Devices& devices;
    std::array<float, Slot::Count> slots{};

private:
    friend Devices;

    DeviceKind kind;
    std::uint32_t serial;
    bool enabled = true;
};

class Keyboard final : public Device {
public:
    /// Exactly these keys are down: `Queue({Key::W})`.
    void Queue(const KeyboardState& state);

private:
    friend Devices;

    explicit Keyboard(Devices& owner) : Device(owner, DeviceKind::Keyboard) {}
    void Apply(const KeyboardState& state) { StoreButtons(state); }
};

class Mouse final : public Device {
public:
    /// The motion and the scroll of one frame's states add up.
    void Queue(const MouseState& state);

    bool IsHeld(MouseButton button) const { return slots[IndexOf(button)] > 0.0f; }

    /// Whether it went down in this frame, even if it is up again.
    bool WasPressed(MouseButton button) const { return pressed.Has(button); }

private:
    friend Devices;

    explicit Mouse(Devices& owner) : Device(owner, DeviceKind::Mouse) {}
    void Apply(const MouseState& state);
    void BeginFrame() override;
    void LetGo() override;

    ButtonSet<MouseButton> pressed;
    bool pointing = false;  ///< it has reported a position since it was last cancelled
};

class Gamepad final : public Device {
public:
    void Queue(const GamepadState& state);

    /// Sets one control at once and leaves the others, so that several writers can share a gamepad. A control that is
    /// not a vector takes x. Throws if the path is not a gamepad's.
    void Write(const ControlPath& control, Vec2 value);
    void Write(const ControlPath& control, float value) { Write(control, Vec2(value, 0.0f)); }

private:
    friend Devices;

    explicit Gamepad(Devices& owner) : Device(owner, DeviceKind::Gamepad) {}
    void Apply(const GamepadState& state);
    void DeriveDpadVector();
};

class Touchscreen final : public Device {
public:
    void Queue(const FingerState& state);

    bool IsTouched() const { return !fingers.empty(); }

    /// Whether the finger that began the present touch is still down. The others that joined it do not count, not
    /// even once it has lifted: the next primary finger is the one that lands on an untouched screen.
    bool IsPrimaryTouched() const { return primaryDown; }

private:
    friend Devices;

    explicit Touchscreen(Devices& owner);
    void Apply(const FingerState& state);
    void LetGo() override;

    std::vector<FingerState> fingers;  ///< those that are down, in the order in which they landed
    bool primaryDown = false;          ///< while set, the first of `fingers` is the primary one
};

}  // namespace GravenfoldGames
