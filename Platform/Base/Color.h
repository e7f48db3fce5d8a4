#pragma once

#include <cstdint>

namespace GravenfoldGames {

/// Red, green, blue (as they appear on screen, sRGB) and opacity, each 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From the notation of painting programs: `Color::Hex(0xFFC24D)`.
    static constexpr Color Hex(std::uint32_t rgb, float opacity = 1.0f) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
        return {channel(16), channel(8), channel(0), opacity};
    }

    bool operator==(const Color&) const = default;
};

constexpr Color Mix(const Color& from, const Color& to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace GravenfoldGames
