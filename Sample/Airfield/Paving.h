#pragma once

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Runway, taxiways, apron, pads and roads, with their markings.
void AddPaving(Scene& scene);

}  // namespace GravenfoldGames::ZAVT::Sample
