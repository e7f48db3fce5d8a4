#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace GravenfoldGames {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float DegToRad = 0.017453292f;
inline constexpr float RadToDeg = 57.29578f;

/// Space is left-handed and measured in metres.
namespace Axis {
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace Axis

/// The lower bound wins if the bounds cross. NaN stays NaN.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Clamps to -1..1.
constexpr float ClampSigned(float value) {
    return Clamp(value, -1.0f, 1.0f);
}

constexpr Vec2 ClampSigned(Vec2 value) {
    return {ClampSigned(value.x), ClampSigned(value.y)};
}

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp01(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Moves toward the target by at most `maxStep`.
inline float MoveToward(float current, float target, float maxStep) {
    const float gap = target - current;
    return std::abs(gap) <= maxStep ? target : current + (gap >= 0.0f ? maxStep : -maxStep);
}

inline float Fract(float value) {
    return value - std::floor(value);
}

/// Toward zero, as a cast, but a value beyond the integer's range gives the end it is past, and NaN gives 0, where a
/// cast would be undefined. Every floating-point number that becomes an integer goes through here.
template <std::integral Integer, std::floating_point Real>
Integer SaturatingCast(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // Both ends are powers of two, or one less, so as Real they are exact or one past the end.
    if (value <= static_cast<Real>(Limits::lowest())) return Limits::lowest();
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// The nearest whole number, halves going to the even neighbour. It saturates, and NaN gives 0.
inline int RoundHalfToEven(float value) {
    return SaturatingCast<int>(std::nearbyint(value));
}

template <class Vector>
float LengthSquared(const Vector& v) {
    return glm::dot(v, v);
}

/// Shortens a vector that is longer than `maxLength`.
template <class Vector>
Vector ClampLength(const Vector& v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? v / glm::length(v) * maxLength : v;
}

/// The direction of a vector, or zero if it is too short to have one.
inline Vec3 NormalizedOrZero(const Vec3& v) {
    constexpr float MinLength = 1e-5f;
    const float length = glm::length(v);
    return length > MinLength ? v / length : Vec3(0.0f);
}

/// What is left of a vector without its part along a unit normal.
inline Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    return v - normal * glm::dot(v, normal);
}

/// The length of a vector seen from above.
inline float HorizontalLength(const Vec3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

}  // namespace GravenfoldGames
