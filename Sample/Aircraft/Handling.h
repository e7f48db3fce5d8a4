#pragma once

#include "Runtime/Configs/ZAVT_FlightConfig.h"

namespace GravenfoldGames::ZAVT::Sample {

/// m/s. Well above the rate at which the aircraft sinks by itself, and below what a long dive on full down lever gives.
inline constexpr float CrashSpeed = 9.0f;

/// A trainer for someone who has never flown. Left alone it levels itself, stops and settles gently.
std::shared_ptr<ZAVT_FlightConfig> MakeFlightConfig();

}  // namespace GravenfoldGames::ZAVT::Sample
