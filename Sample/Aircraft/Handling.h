#pragma once

#include "Runtime/Configs/ZAVT_FlightConfig.h"

namespace GravenfoldGames::ZAVT::Sample {

/// m/s. A contact counts its whole speed, so this must stay above a running landing on the skids at 18 kts (9.3 m/s),
/// and below what a dive on full down lever gives from 100 ft.
inline constexpr float CrashSpeed = 11.0f;

/// A trainer for someone who has never flown. Left alone it levels itself, stops and settles gently.
std::shared_ptr<ZAVT_FlightConfig> MakeFlightConfig();

}  // namespace GravenfoldGames::ZAVT::Sample
