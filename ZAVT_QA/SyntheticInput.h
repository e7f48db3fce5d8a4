#pragma once

#include <memory>

#include "Platform/Input/ActionAsset.h"
#include "Platform/Input/Device.h"

namespace GravenfoldGames::ZAVT::QA {

/// A new asset with all that the default provider reads, bound to keyboard, mouse and gamepad.
std::shared_ptr<ActionAsset> BuildTestActionAsset();

/// From the next frame exactly these keys are down.
inline void SetKeyboard(Keyboard& keyboard, const KeyboardState& keys) {
    keyboard.Queue(keys);
}

/// From the next frame the right stick stands there, and every other control is at rest.
inline void SetGamepadRightStick(Gamepad& pad, Vec2 rightStick) {
    pad.Queue({.rightStick = rightStick});
}

}  // namespace GravenfoldGames::ZAVT::QA
