#pragma once

#include "Platform/Base/Math.h"

namespace GravenfoldGames::ZAVT {

/// One sample of what the pilot is doing.
struct ZAVT_InputState {
    float collective = 0.0f;  ///< -1 is the lever fully down, 1 fully up
    float pedals = 0.0f;      ///< -1..1; positive turns the nose right
    Vec2 cyclic{0.0f};        ///< -1..1; positive x rolls right, positive y lowers the nose
    Vec2 look{0.0f};          ///< gathered since the previous sample
    float zoom = 0.0f;        ///< gathered since the previous sample; positive moves the camera closer
    bool freeLookHeld = false;

    // Pressed at least once since the previous sample
    bool engineTogglePressed = false;
    bool cameraSwitchPressed = false;
    bool restartPressed = false;
    bool toggleHudPressed = false;

    bool operator==(const ZAVT_InputState&) const = default;
};

}  // namespace GravenfoldGames::ZAVT
