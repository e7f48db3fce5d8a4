#pragma once

#include "Platform/Base/Flags.h"

namespace GravenfoldGames::ZAVT {

/// The pilot assists that acted in a physics step.
enum class ZAVT_AssistActivity {
    None = 0,
    StabilityAugmentation = 1,
    AutoLevel = 2,
    YawDamp = 4,
    TorqueCompensation = 8,
    PositionHold = 16,
    AttitudeLimit = 32,
};
void EnableFlags(ZAVT_AssistActivity);

}  // namespace GravenfoldGames::ZAVT
