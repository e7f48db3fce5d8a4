/*
 * Settles at construction which gamepad control is meant, then writes each value sent to the
 * scene's on-screen gamepad, so `Send` relies on the scene's `Devices` service.
 */
#include "Platform/UI/OnScreenControl.h"

#include <stdexcept>

#include "Platform/Input/Devices.h"
#include "Platform/Scene/Scene.h"

namespace GravenfoldGames {

OnScreenControl::OnScreenControl(std::string_view controlPath) : control(ControlPath::Parse(controlPath)) {
    if (control.device != DeviceKind::Gamepad) {
        throw std::invalid_argument("'" + std::string(controlPath) + "' is not a control of a gamepad");
    }
}

void OnScreenControl::Send(Vec2 value) const {
    GetScene().Service<Devices>().OnScreenGamepad().Write(control, value);
}

}  // namespace GravenfoldGames
