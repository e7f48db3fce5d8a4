#pragma once

#include <cstdint>

#include "Platform/Base/Math.h"

namespace GravenfoldGames {

/// Seeded pseudo-random numbers (SplitMix64). Unlike the standard distributions, they are the same on every system.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// 0 <= result < 1.
    float Next01() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

    float Between(float low, float high) { return Lerp(low, high, Next01()); }

    /// 0 <= result < count.
    std::size_t Below(std::size_t count) { return NextBits() % count; }

    /// Evenly spread through the ball of radius 1.
    Vec3 InUnitBall() {
        for (;;) {
            const Vec3 point{Between(-1.0f, 1.0f), Between(-1.0f, 1.0f), Between(-1.0f, 1.0f)};
            if (LengthSquared(point) <= 1.0f) return point;
        }
    }

private:
    std::uint64_t NextBits() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state;
};

}  // namespace GravenfoldGames
