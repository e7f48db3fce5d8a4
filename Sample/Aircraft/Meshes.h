#pragma once

#include <memory>

#include "Platform/Media/Mesh.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Everything that is fixed to the airframe, in the aircraft's frame.
struct FuselageMeshes {
    std::shared_ptr<const Mesh> body, trim;  ///< white, for a livery to tint
    std::shared_ptr<const Mesh> glazing;     ///< faces outward only, so it is perfectly clear to the pilot
    std::shared_ptr<const Mesh> fittings;    ///< skids, mast, lamps and the whole cockpit
    std::shared_ptr<const Mesh> pilot;
};

/// A rotor that lies level about its hub and turns anticlockwise seen from above.
struct RotorMeshes {
    std::shared_ptr<const Mesh> blades;
    std::shared_ptr<const Mesh> blur;  ///< the smear that the blades draw behind them at speed
};

FuselageMeshes ModelFuselage();

/// In metres; `chord` is the width of a blade.
RotorMeshes ModelRotor(int bladeCount, float radius, float chord);

}  // namespace GravenfoldGames::ZAVT::Sample
