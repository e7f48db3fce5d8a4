/*
 * Builds, blends and measures rotations, with fallbacks for input that fixes no direction.
 * Parallel or opposite vectors leave the axis open, so LookRotation and the vector Slerp share a
 * helper that then picks a perpendicular.
 */
#include "Platform/Base/Rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace GravenfoldGames {

namespace {

/// A unit vector square to both; where they leave the choice open, one that is square to `direction`.
Vec3 SquareToBoth(const Vec3& other, const Vec3& direction) {
    const Vec3 normal = NormalizedOrZero(glm::cross(other, direction));
    if (normal != Vec3(0.0f)) return normal;
    // A unit direction with x of 0.9 or more has z below 0.44, so the axis chosen is never
    // parallel to it.
    return glm::normalize(ProjectOnPlane(std::abs(direction.x) < 0.9f ? Axis::Right : Axis::Forward, direction));
}

}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unitAxis = NormalizedOrZero(axis);
    return unitAxis == Vec3(0.0f) ? IdentityRotation : AngleAboutUnitAxis(degrees, unitAxis);
}

Quat Euler(float x, float y, float z) {
    // The rightmost factor turns first: z, then x, then y.
    return AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward);
}

float HeadingOf(const Quat& rotation) {
    return HeadingOf(rotation, rotation * Axis::Forward);
}

float HeadingOf(const Quat& rotation, const Vec3& forward) {
    constexpr float MinHorizontalLength = 1e-4f;
    Vec3 ahead = forward;
    // Pointing straight up or down, yaw and roll are the same turn. Call all of it yaw.
    if (HorizontalLength(ahead) < MinHorizontalLength) ahead = rotation * Axis::Up * -ahead.y;

    const float signedHeading = std::atan2(ahead.x, ahead.z) * RadToDeg;
    const float heading = signedHeading < 0.0f ? signedHeading + 360.0f : signedHeading;
    // A tiny negative angle plus 360 can round to 360 itself, which must wrap to 0.
    return heading >= 360.0f ? 0.0f : heading;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 ahead = NormalizedOrZero(forward);
    if (ahead == Vec3(0.0f)) return IdentityRotation;

    const Vec3 right = SquareToBoth(up, ahead);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    const float angle = std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
    // The helper crosses `to` with `from`, so the minus sign makes the turn run toward `to`.
    return glm::angleAxis(angle * Clamp01(t), -SquareToBoth(to, from)) * from;
}

float AngleBetween(const Quat& a, const Quat& b) {
    constexpr float EqualAbove = 0.999999f;
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float alignment = std::abs(glm::dot(a, b));
    // Angles below about 0.16 degrees count as 0, and acos never sees a value rounded above 1.
    return alignment > EqualAbove ? 0.0f : 2.0f * std::acos(alignment) * RadToDeg;
}

}  // namespace GravenfoldGames
