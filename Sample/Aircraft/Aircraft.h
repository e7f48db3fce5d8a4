#pragma once

#include <string>

#include "Runtime/Core/ZAVT_Helicopter.h"
#include "Sample/Aircraft/Effects.h"
#include "Sample/Aircraft/Handling.h"
#include "Sample/Aircraft/Sounds.h"

namespace GravenfoldGames::ZAVT::Sample {

/// What all helicopters of the sample share.
struct AircraftAssets {
    std::shared_ptr<ZAVT_FlightConfig> flightConfig = MakeFlightConfig();
    Sounds sounds = SynthesiseSounds();
    Effects effects = MakeEffects();
};

/// What tells one helicopter from the next.
struct AircraftSettings {
    std::string name{};
    Vec3 standsAt{0.0f};   ///< m, world, the point between its skids
    float heading = 0.0f;  ///< degrees
    bool engineRunning = true;
    float autoRespawnDelay = 0.0f;  ///< s; 0 leaves a wreck where it is
};

/// A whole helicopter but for its pilot: the caller adds an input module to the hub's object.
ZAVT_Helicopter& BuildAircraft(Scene& scene, const AircraftAssets& assets, const AircraftSettings& settings);

}  // namespace GravenfoldGames::ZAVT::Sample
