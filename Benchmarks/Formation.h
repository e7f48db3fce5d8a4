#pragma once

#include "Platform/Base/Math.h"

/// What the fleet and its yardstick have in common: a square of boxes that flies in formation over wide ground.
namespace GravenfoldGames::Formation {

inline constexpr float Mass = 1500.0f;              ///< kg
inline constexpr Vec3 BoxSize{2.0f, 2.0f, 6.0f};    ///< m
inline constexpr Vec3 Velocity{0.0f, 0.0f, 20.0f};  ///< m/s
inline constexpr float Height = 50.0f;              ///< m
inline constexpr float Spacing = 30.0f;             ///< m
inline constexpr float GroundSize = 10000.0f;       ///< m across

/// The formation is put back at its start this often, so that it stays over the ground however long a benchmark runs.
inline constexpr int StepsPerLeg = 5000;

inline Vec3 PlaceOf(int index, int count) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    return {Spacing * static_cast<float>(index % columns), Height, Spacing * static_cast<float>(index / columns)};
}

}  // namespace GravenfoldGames::Formation
