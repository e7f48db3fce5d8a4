#pragma once

#include "Platform/Base/Math.h"

/// Where things are, in metres. North is +z, and all ground that can be flown over is level at height 0.
namespace GravenfoldGames::ZAVT::Sample::Layout {

inline constexpr float FlyingReach = 1000.0f;  ///< from the origin to each side of the square that one may fly in
inline constexpr float Ceiling = 800.0f;
inline constexpr float PlainReach = 1050.0f;  ///< the same to the foot of the hills

inline constexpr Vec2 AirfieldReach{450.0f, 150.0f};  ///< of the mown grass, along x and z

inline constexpr float PadRadius = 7.0f;
inline constexpr Vec3 HomePad{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 ParkingPad{17.0f, 0.0f, 17.0f};
inline constexpr Vec3 VisitorsPad{-17.0f, 0.0f, 17.0f};
inline constexpr Vec3 RoofPad{66.0f, 11.0f, 62.0f};

inline constexpr Vec3 ApronCenter{0.0f, 0.0f, 55.0f};
inline constexpr Vec2 ApronSize{96.0f, 40.0f};
inline constexpr Vec3 RunwayCenter{0.0f, 0.0f, 118.0f};
inline constexpr Vec2 RunwaySize{720.0f, 28.0f};

inline constexpr Vec3 LakeCenter{-170.0f, 0.0f, 370.0f};
inline constexpr Vec2 LakeReach{230.0f, 130.0f};

/// The road runs west to east through the village, and a lane leads from it to the airfield.
inline constexpr Vec3 VillageCenter{375.0f, 0.0f, 300.0f};

inline constexpr Vec3 CircuitCenter{0.0f, 32.0f, 225.0f};  ///< at twice the height of the tallest tree
inline constexpr float CircuitRadius = 120.0f;

}  // namespace GravenfoldGames::ZAVT::Sample::Layout
