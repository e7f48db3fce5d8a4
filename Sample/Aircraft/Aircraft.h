#pragma once

#include <string>

#include "Runtime/Core/ZAVT_Helicopter.h"
#include "Sample/Aircraft/Airframe.h"
#include "Sample/Aircraft/Effects.h"
#include "Sample/Aircraft/Handling.h"
#include "Sample/Aircraft/Meshes.h"
#include "Sample/Aircraft/Sounds.h"
#include "Sample/Palette.h"

namespace GravenfoldGames::ZAVT::Sample {

/// What all helicopters of the sample share.
struct AircraftAssets {
    std::shared_ptr<ZAVT_FlightConfig> flightConfig = MakeFlightConfig();
    FuselageMeshes fuselage = ModelFuselage();
    RotorMeshes mainRotor = ModelRotor(Airframe::MainBladeCount, Airframe::MainRotorRadius, Airframe::MainBladeChord);
    RotorMeshes tailRotor = ModelRotor(Airframe::TailBladeCount, Airframe::TailRotorRadius, Airframe::TailBladeChord);
    Sounds sounds = SynthesiseSounds();
    Effects effects = MakeEffects();
};

/// What tells one helicopter from the next.
struct AircraftSettings {
    std::string name{};
    Palette::Livery livery{};
    Vec3 standsAt{0.0f};            ///< m, world, the point between its skids
    float heading = 0.0f;           ///< degrees
    bool crewed = true;             ///< with a pilot in the seat and the engine running
    float autoRespawnDelay = 0.0f;  ///< s; 0 leaves a wreck where it is
};

/// A whole helicopter but for its pilot: the caller adds an input module to the hub's object.
ZAVT_Helicopter& BuildAircraft(Scene& scene, const AircraftAssets& assets, const AircraftSettings& settings);

}  // namespace GravenfoldGames::ZAVT::Sample
