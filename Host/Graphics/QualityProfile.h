#pragma once

#include <array>

#include "Platform/Media/QualityLevels.h"

namespace GravenfoldGames::Host {

/// What one quality level spends on the picture.
struct QualityProfile {
    bool finish;            ///< clouds, gloss and grain
    int samples;            ///< per pixel, against jagged edges; 0 is one
    bool smoothEdges;       ///< by a pass over the finished picture instead, which costs far less
    int vehicleShadowSize;  ///< texels across, for each vehicle
    int sceneryShadowSize;  ///< texels across; 0 is no shadows from scenery
    float sceneryReach;     ///< m from the middle of the scenery's shadows to their edge
    bool softShadows;
    bool thinMarkings;  ///< drawn at least a pixel wide and faded, so that distant ones neither vanish nor flicker
};

inline constexpr std::array<QualityProfile, QualityLevels::Count> QualityProfiles{{
    {false, 0, false, 512, 0, 0.0f, false, false},
    {true, 0, false, 512, 1024, 160.0f, false, true},
    {true, 0, true, 512, 2048, 260.0f, false, true},
    {true, 4, false, 1024, 4096, 450.0f, true, true},
}};

}  // namespace GravenfoldGames::Host
