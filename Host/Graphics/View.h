#pragma once

#include <array>
#include <span>
#include <utility>

#include <glm/mat4x4.hpp>

#include "Platform/Media/Camera.h"

namespace GravenfoldGames::Host {

using Mat4 = glm::mat4;

/// A ball around something. The renderer measures every position from the eye, along the world's axes, so that a
/// cockpit does not tremble far from the origin.
struct Bounds {
    Vec3 center;
    float radius;
};

/// A stretch of distance along the line of sight, with its own share of the depth buffer.
struct Slice {
    float from, to;            ///< m
    float depthFrom, depthTo;  ///< 0..1
};

/// What a camera sees.
///
/// One depth range cannot tell both a dial from its panel and a shore from its lake, so the view is cut into two
/// slices. This is also the one place where our left-handed space meets OpenGL's: its clip space is left-handed too,
/// so the projection mirrors nothing and faces stay clockwise.
class View {
public:
    View(const Camera& camera, float aspect);

    const Transform& Eye() const { return eye; }

    /// Half the picture's width and height, one metre ahead.
    Vec2 HalfExtent() const { return halfExtent; }

    /// On a picture this many pixels high, for a step across the line of sight as long as the way ahead.
    float PixelsPerTangent(int pictureHeight) const { return 0.5f * static_cast<float>(pictureHeight) / halfExtent.y; }

    const Slice& Near() const { return near; }
    const Slice& Far() const { return far; }
    Mat4 ToClip(const Slice& slice) const;

    float DistanceAhead(const Vec3& fromEye) const { return glm::dot(fromEye, forward); }
    bool Sees(const Bounds& bounds, const Slice& slice) const;

    /// A rectangle around what the view can see of the hull of these points: its lowest and its highest corner,
    /// -1..1 from the bottom left of the picture, and beyond it. The lowest lies above the highest if it sees none.
    std::pair<Vec2, Vec2> Outline(std::span<const Vec3> hull) const;

private:
    Transform eye;
    Vec3 forward;
    Vec2 halfExtent;
    Slice near, far;
    std::array<Vec3, 4> outward;  ///< the normals of the four sides
};

/// Sunlight is parallel: across it x and y, along it z, all in metres from the eye.
Mat4 ToSunSpace(const Vec3& towardSun);

}  // namespace GravenfoldGames::Host
