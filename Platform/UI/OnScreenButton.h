#pragma once

#include <string>

#include "Platform/UI/OnScreenControl.h"

namespace GravenfoldGames {

/// Holds one gamepad button for as long as it is pressed.
class OnScreenButton final : public OnScreenControl {
public:
    struct Settings {
        std::string controlPath = "<Gamepad>/buttonSouth";
    };

    explicit OnScreenButton(const Settings& authored) : OnScreenControl(authored.controlPath) {}

private:
    void OnPointerDown(Vec2) override { Send(1.0f); }
    void OnPointerUp(Vec2) override { Send(0.0f); }
};

}  // namespace GravenfoldGames
