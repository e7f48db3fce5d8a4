#pragma once

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Wooded hills around the plain, and mountains behind them. They lie out of bounds and are only for looking at.
void AddHills(Scene& scene);

}  // namespace GravenfoldGames::ZAVT::Sample
