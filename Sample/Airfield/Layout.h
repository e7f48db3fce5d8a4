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

inline constexpr Vec3 WindsockFoot{-27.0f, 0.0f, 30.0f};
inline constexpr Vec3 Hangars[] = {{-61.0f, 0.0f, 47.0f}, {-61.0f, 0.0f, 73.0f}};  ///< their doors face east

inline constexpr Vec3 ApronCenter{0.0f, 0.0f, 55.0f};
inline constexpr Vec2 ApronSize{96.0f, 40.0f};
inline constexpr Vec3 RunwayCenter{0.0f, 0.0f, 118.0f};
inline constexpr Vec2 RunwaySize{720.0f, 28.0f};

inline constexpr Vec3 LakeCenter{-170.0f, 0.0f, 370.0f};
inline constexpr Vec2 LakeReach{230.0f, 130.0f};

/// A road runs east from the lake through the village, and another south from there past the airfield.
inline constexpr Vec3 VillageCenter{375.0f, 0.0f, 300.0f};
inline constexpr Vec2 VillageReach{130.0f, 45.0f};

struct Wood {
    Vec3 center;
    int trees;
};

inline constexpr Wood Woods[] = {{{-190, 0, 200}, 70},  {{200, 0, 205}, 60},  {{-430, 0, 330}, 70},
                                 {{-120, 0, 540}, 90},  {{150, 0, 480}, 60},  {{640, 0, 620}, 70},
                                 {{660, 0, -90}, 60},   {{-90, 0, -230}, 70}, {{260, 0, -520}, 60},
                                 {{-640, 0, -380}, 70}, {{-700, 0, 700}, 60}};

inline constexpr Vec3 CircuitCenter{0.0f, 32.0f, 255.0f};  ///< at twice the height of the tallest tree
inline constexpr float CircuitRadius = 120.0f;

}  // namespace GravenfoldGames::ZAVT::Sample::Layout
