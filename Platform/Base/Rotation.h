#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>

#include "Platform/Base/Math.h"

namespace GravenfoldGames {

/// A unit quaternion. `a * b` applies b first, and `q * v` turns a vector. Angles are in degrees: a positive one about
/// x lowers the forward axis, about y turns it to the right, and about z raises the right axis.
using Quat = glm::quat;

inline constexpr Quat IdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

inline Quat Inverse(const Quat& rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

/// An axis of any length serves; a zero axis gives no rotation.
Quat AngleAxis(float degrees, const Vec3& axis);

/// The same turn, about an axis already of unit length, such as one of `Axis`, which it spares normalising.
inline Quat AngleAboutUnitAxis(float degrees, const Vec3& unitAxis) {
    return glm::angleAxis(degrees * DegToRad, unitAxis);
}

/// Turns by z about the forward axis, then by x about the right axis, then by y about the up axis.
Quat Euler(float x, float y, float z);

/// The bearing of the forward axis, clockwise from world +z seen from above: 0 <= heading < 360.
float HeadingOf(const Quat& rotation);

/// The same, for a caller that holds the rotation's forward axis already.
float HeadingOf(const Quat& rotation, const Vec3& forward);

/// The rotation whose forward axis is `forward` and whose up axis is as near to `up` as that allows. It is a proper
/// rotation even when the two are parallel, and the identity when `forward` is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);

/// Along the shorter arc, with `t` clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Between two unit directions, with `t` clamped to 0..1. Opposite directions take an arbitrary half circle.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);

/// In degrees. Rotations that differ by less than about a sixth of a degree count as equal.
float AngleBetween(const Quat& a, const Quat& b);

}  // namespace GravenfoldGames
