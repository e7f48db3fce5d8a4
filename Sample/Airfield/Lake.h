#pragma once

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Whether a point on the ground lies in the water or on the beach.
bool IsInLake(const Vec3& point);

/// The lake and its beach. An aircraft that touches the water enters a Water zone.
void AddLake(Scene& scene);

}  // namespace GravenfoldGames::ZAVT::Sample
