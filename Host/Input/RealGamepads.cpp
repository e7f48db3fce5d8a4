/*
 * Turns SDL's controller events into the states of the world's gamepads. Plugging in opens a
 * controller and adds a device under SDL's instance id; each later axis or button event finds its
 * pad by that id, changes the raw state, and queues a whole new state with the dead zones taken
 * out. Unplugging takes both away again.
 */
#include "Host/Input/RealGamepads.h"

namespace GravenfoldGames::Host {

namespace {

constexpr std::pair<SDL_GameControllerButton, GamepadButton> Buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStickPress},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

void Apply(const SDL_ControllerButtonEvent& event, GamepadState& state) {
    for (const auto& [theirs, ours] : Buttons) {
        if (theirs == event.button) state.buttons.Set(ours, event.state == SDL_PRESSED);
    }
}

void Apply(const SDL_ControllerAxisEvent& event, GamepadState& state) {
    // SDL's axes run from -32768 to 32767, so the lowest value would come out just under -1
    // without the clamp.
    const float value = ClampSigned(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX);
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: state.leftStick.x = value; break;
        // SDL counts a stick's y downward; here up is positive.
        case SDL_CONTROLLER_AXIS_LEFTY: state.leftStick.y = -value; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: state.rightStick.x = value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: state.rightStick.y = -value; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: state.leftTrigger = value; break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: state.rightTrigger = value; break;
    }
}

/// The zone is round, so a stick keeps its direction.
Vec2 PastDeadZone(Vec2 stick) {
    const float travel = glm::length(stick);
    // A travel of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and the stick is scaled to that length.
    // At rest the share is 0, which also keeps the next line from dividing by a travel of zero.
    const float share = InverseLerp01(RealGamepads::StickDeadZone, 1.0f, travel);
    return share > 0.0f ? stick * (share / travel) : Vec2(0.0f);
}

float PastDeadZone(float trigger) {
    return InverseLerp01(RealGamepads::TriggerDeadZone, 1.0f, trigger);
}

}  // namespace

RealGamepads::RealGamepads(Devices& worldDevices) : devices(worldDevices) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // if this fails, there simply are none
}

// The pads must go before the subsystem does. As a member, the map would be destroyed only after
// this body, and would close its controllers too late.
RealGamepads::~RealGamepads() {
    while (!pads.empty()) Unplug(pads.begin()->first);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void RealGamepads::Handle(const SDL_Event& event) {
    const auto change = [this](const auto& control) {
        const auto found = pads.find(control.which);
        if (found == pads.end()) return;

        // An event carries one control only, while the round dead zone needs both axes of a stick.
        // So the raw values are kept, and the zones are applied to a fresh copy each time; stored
        // back, they would shrink the stick again with every event.
        GamepadState& raw = found->second.raw;
        Apply(control, raw);
        found->second.device->Queue({PastDeadZone(raw.leftStick), PastDeadZone(raw.rightStick),
                                     PastDeadZone(raw.leftTrigger), PastDeadZone(raw.rightTrigger), raw.buttons});
    };
    switch (event.type) {
        // Here "which" is a device index, but in the other events it is an instance id, so PlugIn
        // has to translate it.
        case SDL_CONTROLLERDEVICEADDED: PlugIn(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Unplug(event.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION: change(event.caxis); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: change(event.cbutton); break;
    }
}

void RealGamepads::PlugIn(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (pads.contains(id)) return;

    Pad pad{.controller{SDL_GameControllerOpen(deviceIndex), {}}, .device{}};
    // A controller that cannot be opened leaves no device behind in the world.
    if (!pad.controller) return;

    pad.device = devices.Add<Gamepad>();
    pads.emplace(id, std::move(pad));
}

void RealGamepads::Unplug(SDL_JoystickID id) {
    // The extracted pad lives until the end of this statement, so the device leaves the world
    // before its controller is closed. An unknown id does nothing.
    if (const auto pad = pads.extract(id)) devices.Remove(*pad.mapped().device);
}

}  // namespace GravenfoldGames::Host
