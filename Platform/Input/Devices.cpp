/*
 * Gathers the states that input devices report and plays them back one by one when a frame begins.
 * Enqueue stores each with a raw pointer to its device; BeginFrame hands them in order to Apply
 * and lets the attached assets read the result after each one. Queries such as Read answer from
 * what the devices hold at that moment. Pointer events use two lists, one that fills and one that
 * stays readable until the next swap.
 */
#include "Platform/Input/Devices.h"

#include "Platform/Input/ActionAsset.h"

namespace GravenfoldGames {

namespace {

/// Room for a gaming mouse that reports a thousand times a second, over the longest frame.
constexpr std::size_t UsualStatesPerFrame = 256;

/// Whether a mouse holds its left button, or a touchscreen is touched in the way asked for.
bool IsPointerDown(std::span<const std::unique_ptr<Device>> devices, bool (Touchscreen::*touched)() const) {
    return std::ranges::any_of(devices, [touched](const auto& device) {
        if (device->Kind() == DeviceKind::Touchscreen) return (static_cast<const Touchscreen&>(*device).*touched)();
        return device->Kind() == DeviceKind::Mouse && static_cast<const Mouse&>(*device).IsHeld(MouseButton::Left);
    });
}

}  // namespace

Devices::Devices() {
    queue.reserve(UsualStatesPerFrame);
    pointerEvents.reserve(UsualStatesPerFrame);
    upcomingPointerEvents.reserve(UsualStatesPerFrame);
}

// Disables the device while it still exists, then erases its owner by address, so the caller's
// reference dangles afterwards.
void Devices::Remove(Device& device) {
    device.SetEnabled(false);
    std::erase_if(devices, [gone = &device](const auto& owned) { return owned.get() == gone; });
}

bool Devices::Has(DeviceKind kind) const {
    return std::ranges::any_of(devices, [kind](const auto& device) { return device->kind == kind && device->enabled; });
}

Gamepad& Devices::OnScreenGamepad() {
    if (!onScreenGamepad) onScreenGamepad = Add<Gamepad>();
    return *onScreenGamepad;
}

void Devices::Attach(ActionAsset& asset) {
    if (std::ranges::find(assets, Ref(asset)) != assets.end()) return;
    assets.emplace_back(asset);
    // What is held by now was pressed before the asset was listening.
    asset.Update(*this);
    asset.ForgetPresses();
}

// Compares lengths, so the sign does not matter: of 0.5 and -0.8 the latter wins. A tie goes to
// the device added first, and without a match the answer is zero.
Vec2 Devices::Read(const ControlPath& control) const {
    Vec2 furthest(0.0f);
    for (const auto& device : devices) {
        if (device->kind != control.device) continue;
        const Vec2 value = control.isVector ? device->VectorAt(control.slot) : Vec2(device->slots[control.slot], 0.0f);
        if (LengthSquared(value) > LengthSquared(furthest)) furthest = value;
    }
    return furthest;
}

bool Devices::WasPressed(MouseButton button) const {
    return std::ranges::any_of(devices, [button](const auto& device) {
        return device->kind == DeviceKind::Mouse && static_cast<const Mouse&>(*device).WasPressed(button);
    });
}

bool Devices::IsAnyPointerDown() const {
    return IsPointerDown(devices, &Touchscreen::IsTouched);
}

bool Devices::IsPrimaryPointerDown() const {
    return IsPointerDown(devices, &Touchscreen::IsPrimaryTouched);
}

void Devices::QueueRelease() {
    for (const auto& device : devices) Enqueue(*device, Release{});
}

void Devices::BeginFrame() {
    std::erase_if(assets, [](const auto& asset) { return !asset; });
    for (const auto& asset : assets) asset->ForgetPresses();
    for (const auto& device : devices) device->BeginFrame();
    UpdateActions();

    // Updating after each state lets actions see a key that goes down and up within one frame:
    // held after the first state, free after the second.
    for (const Queued& queued : queue) {
        Apply(queued);
        UpdateActions();
    }
    queue.clear();

    // Swapping keeps the capacity of both lists. Whatever is added after this shows in the next
    // frame.
    pointerEvents.swap(upcomingPointerEvents);
    upcomingPointerEvents.clear();
}

void Devices::Enqueue(Device& device, const State& state) {
    if (device.enabled) queue.push_back({&device, state});
}

// The type of the state picks the class to cast to, so a state must be queued with its own kind of
// device. Release suits any kind.
void Devices::Apply(const Queued& queued) {
    struct {
        Device& device;
        void operator()(const KeyboardState& state) const { static_cast<Keyboard&>(device).Apply(state); }
        void operator()(const MouseState& state) const { static_cast<Mouse&>(device).Apply(state); }
        void operator()(const GamepadState& state) const { static_cast<Gamepad&>(device).Apply(state); }
        void operator()(const FingerState& state) const { static_cast<Touchscreen&>(device).Apply(state); }
        void operator()(Release) const { device.LetGo(); }
    } const apply{*queued.device};
    std::visit(apply, queued.state);
}

// Drops the queued states first, or they would still play after the release, and updates the
// actions at once instead of at the next frame.
void Devices::Silence(Device& device) {
    std::erase_if(queue, [&device](const Queued& queued) { return queued.device == &device; });
    device.LetGo();
    UpdateActions();
}

// The check covers an asset that has gone since BeginFrame last pruned the list.
void Devices::UpdateActions() {
    for (const auto& asset : assets) {
        if (asset) asset->Update(*this);
    }
}

}  // namespace GravenfoldGames
