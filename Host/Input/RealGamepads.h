#pragma once

#include <map>

#include <SDL.h>

#include "Host/System/Owned.h"
#include "Platform/Input/Devices.h"

namespace GravenfoldGames::Host {

/// Gives a world one gamepad for each that is plugged in, for as long as it is.
class RealGamepads {
public:
    // Shares of the full travel that count as rest. What lies beyond is stretched to 0..1, so there is no jump.
    static constexpr float StickDeadZone = 0.15f;
    static constexpr float TriggerDeadZone = 0.05f;

    /// SDL announces those that are there already as if they had just been plugged in.
    explicit RealGamepads(Devices& worldDevices);
    ~RealGamepads();

    void Handle(const SDL_Event& event);

private:
    struct Pad {
        Owned<SDL_GameController, SDL_GameControllerClose> controller;
        Ref<Gamepad> device;
        GamepadState raw{};  ///< before the dead zones
    };

    void PlugIn(int deviceIndex);
    void Unplug(SDL_JoystickID id);

    Devices& devices;
    std::map<SDL_JoystickID, Pad> pads;
};

}  // namespace GravenfoldGames::Host
