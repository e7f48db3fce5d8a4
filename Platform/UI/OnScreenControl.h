#pragma once

#include <string_view>

#include "Platform/Input/ControlPath.h"
#include "Platform/UI/PointerListener.h"

namespace GravenfoldGames {

/// A piece of UI that works one control of the world's on-screen gamepad, which actions read like any other gamepad.
class OnScreenControl : public PointerListener {
protected:
    /// Throws `std::invalid_argument` unless the path names a control of a gamepad.
    explicit OnScreenControl(std::string_view controlPath);

    /// The control keeps the value until the next one is sent.
    void Send(Vec2 value) const;
    void Send(float value) const { Send(Vec2(value, 0.0f)); }

    /// Returns the control to rest. An override must call this.
    void OnDisable() override { Send(0.0f); }

private:
    ControlPath control;
};

}  // namespace GravenfoldGames
