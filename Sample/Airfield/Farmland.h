#pragma once

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT::Sample {

/// The plain is a grid of plots, this many from the origin to each side.
inline constexpr int PlotsToTheEdge = 7;

/// Whether a point on the ground lies on the mown grass.
bool IsOnAirfield(const Vec3& point);

/// Where four plots meet. The grid is bent by chance, except along the airfield, the road and the hills.
Vec3 PlotCorner(int east, int north);

/// The solid ground, as a patchwork of fields around the mown grass of the airfield.
void AddFarmland(Scene& scene);

}  // namespace GravenfoldGames::ZAVT::Sample
