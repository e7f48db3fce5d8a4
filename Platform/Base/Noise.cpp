/*
 * Rescales glm's Perlin noise from about -1..1, so 0 becomes 0.5.
 */
#include "Platform/Base/Noise.h"

#include <glm/gtc/noise.hpp>

namespace GravenfoldGames {

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

}  // namespace GravenfoldGames
