#pragma once

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Everything that stays put: the airfield, the country around it, the sky above it and the edges of the world.
void BuildAirfield(Scene& scene);

}  // namespace GravenfoldGames::ZAVT::Sample
