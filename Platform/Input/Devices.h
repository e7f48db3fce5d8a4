#pragma once

#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "Platform/Input/Device.h"

namespace GravenfoldGames {

class ActionAsset;

/// The input devices of a world. At the start of each frame it plays their queued states in the order of arrival, and
/// shows each one to the attached actions, so that not even the shortest press slips between two frames.
class Devices {
public:
    Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    /// Plugs in a `Keyboard`, a `Mouse`, a `Gamepad` or a `Touchscreen`.
    template <std::derived_from<Device> T>
    T& Add() {
        return static_cast<T&>(*devices.emplace_back(new T(*this)));
    }

    /// Lets go of what the device held and destroys it at once.
    void Remove(Device& device);

    /// In the order in which they were added, enabled or not.
    std::span<const std::unique_ptr<Device>> All() const { return devices; }

    /// Whether a device of that kind is plugged in and enabled.
    bool Has(DeviceKind kind) const;

    /// The one gamepad that all on-screen controls write. It is added when first asked for.
    Gamepad& OnScreenGamepad();

    /// Keeps the asset's actions up to date from now on, for as long as both last. Doing so twice changes nothing.
    void Attach(ActionAsset& asset);

    /// The control on whichever device has moved it furthest. One that is not a vector answers in x.
    Vec2 Read(const ControlPath& control) const;

    /// Whether that button of any mouse went down in this frame.
    bool WasPressed(MouseButton button) const;

    /// Whether a finger is on a touchscreen or the left button of a mouse is held.
    bool IsAnyPointerDown() const;

    /// Whether the first finger of a touch is still on a touchscreen, or the left button of a mouse is held.
    bool IsPrimaryPointerDown() const;

    /// What the mice and the fingers did in this frame, in order. It stays as it is until the next frame.
    std::span<const PointerEvent> PointerEvents() const { return pointerEvents; }

    /// Makes every device let go, after the states that are queued so far.
    void QueueRelease();

    /// For the world to call.
    void BeginFrame();

private:
    friend Device;
    friend Keyboard;
    friend Mouse;
    friend Gamepad;
    friend Touchscreen;

    struct Release {};
    using State = std::variant<KeyboardState, MouseState, GamepadState, FingerState, Release>;

    struct Queued {
        Device* device;
        State state;
    };

    void Enqueue(Device& device, const State& state);
    static void Apply(const Queued& queued);
    void Silence(Device& device);
    void UpdateActions();

    std::vector<std::unique_ptr<Device>> devices;
    std::vector<Queued> queue;
    std::vector<Ref<ActionAsset>> assets;
    std::vector<PointerEvent> pointerEvents, upcomingPointerEvents;
    Ref<Gamepad> onScreenGamepad;
    std::uint32_t nextSerial = 0;
};

}  // namespace GravenfoldGames
