#pragma once

namespace GravenfoldGames {

/// Smooth gradient noise with values of about 0..1, 0.5 on average. It is a fixed function of its two coordinates.
float PerlinNoise(float x, float y);

}  // namespace GravenfoldGames
