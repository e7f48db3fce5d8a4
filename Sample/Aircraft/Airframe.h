#pragma once

#include <array>

#include "Platform/Base/Math.h"

/// The measurements of the sample's helicopter, in metres. Its origin is its centre of mass, with the mast straight
/// above: thrust that acted anywhere else would pitch the aircraft over.
namespace GravenfoldGames::ZAVT::Sample::Airframe {

inline constexpr float SkidDrop = 1.25f;  ///< from the origin down to the ground on which it stands
inline constexpr float SkidTrack = 2.1f;

inline constexpr Vec3 MainHub{0.0f, 1.75f, 0.0f};
inline constexpr float MainRotorRadius = 4.6f;
inline constexpr float MainRotorRpm = 390.0f;
inline constexpr int MainBladeCount = 2;
inline constexpr float MainBladeChord = 0.3f;

inline constexpr Vec3 TailHub{-0.24f, 0.55f, -5.5f};
inline constexpr float TailRotorRadius = 0.75f;
inline constexpr float TailRotorRpm = 2100.0f;
inline constexpr int TailBladeCount = 2;
inline constexpr float TailBladeChord = 0.14f;

inline constexpr Vec3 PilotEye{0.34f, 0.38f, 0.62f};
inline constexpr Vec3 ExhaustMouth{0.0f, 1.1f, -1.85f};

struct Solid {
    Vec3 size;
    Vec3 center;
};

/// Cabin, skids, engine cowling and boom. They balance about the origin.
inline constexpr std::array<Solid, 4> Solids{{
    {{1.6f, 1.5f, 3.4f}, {0.0f, 0.0f, 0.29f}},
    {{SkidTrack, 0.2f, 2.9f}, {0.0f, 0.1f - SkidDrop, 0.2f}},
    {{0.7f, 1.0f, 1.4f}, {0.0f, 1.2f, -0.3f}},
    {{0.35f, 0.4f, 4.6f}, {0.0f, 0.35f, -3.6f}},
}};

}  // namespace GravenfoldGames::ZAVT::Sample::Airframe
