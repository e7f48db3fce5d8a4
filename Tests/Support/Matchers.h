/*
 * Compares vectors by distance and prints them as coordinates when an expectation fails.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "Platform/Base/Rotation.h"

namespace glm {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the vector's own
// namespace.
inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm

namespace GravenfoldGames {

/// `EXPECT_THAT(position, IsNear(Vec3(0, 4, -10), 0.01f))`, for vectors of two or three components.
template <class Vector>
auto IsNear(const Vector& expected, float tolerance = 1e-4f) {
    // The copy of expected lets the matcher outlive its argument.
    const auto distance = [expected](const Vector& actual) { return glm::distance(actual, expected); };
    return testing::ResultOf("distance from " + testing::PrintToString(expected), distance, testing::Le(tolerance));
}

}  // namespace GravenfoldGames
