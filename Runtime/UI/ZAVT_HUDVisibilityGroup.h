#pragma once

#include "Platform/Base/Flags.h"

namespace GravenfoldGames::ZAVT::UI {

/// A widget is shown while its group shares a bit with the HUD's mask.
enum class ZAVT_HUDVisibilityGroup { None = 0, Flight = 1, Engine = 2, Warnings = 4, Navigation = 8, All = 15 };
void EnableFlags(ZAVT_HUDVisibilityGroup);

}  // namespace GravenfoldGames::ZAVT::UI
