/*
 * Holds the sample's colours as compile-time constants, with two helpers that derive variants from
 * them. Being inline, each constant is one object however many files include it. Where a surface
 * may vary, the choices stand in an array whose length follows from its list.
 */
#pragma once

#include <array>

#include "Platform/Base/Color.h"

/// Every colour of the sample's landscape and aircraft.
namespace GravenfoldGames::ZAVT::Sample::Palette {

// The land
inline constexpr Color Lawn = Color::Hex(0x74A34C);
inline constexpr std::array Crops{Color::Hex(0x6C9A45), Color::Hex(0x86AE52), Color::Hex(0x5C8C44),
                                  Color::Hex(0x9DB85A), Color::Hex(0xD6BC62), Color::Hex(0x7AA650),
                                  Color::Hex(0xC4B56A), Color::Hex(0x9A7C54)};
// The first is the same green as the third of Crops, written out again, so changing one leaves the
// other as it was.
inline constexpr std::array Meadows{Color::Hex(0x5C8C44), Color::Hex(0x679848)};
inline constexpr Color Hedge = Color::Hex(0x47733A);
inline constexpr Color Sand = Color::Hex(0xD8C994);
inline constexpr Color Shallows = Color::Hex(0x5DB2C4);
inline constexpr Color DeepWater = Color::Hex(0x2A6FA6);
inline constexpr Color Pasture = Color::Hex(0x6A9848);
inline constexpr Color Forest = Color::Hex(0x38663F);
inline constexpr Color Rock = Color::Hex(0x70747E);
inline constexpr Color Snow = Color::Hex(0xFFFFFF);

// Trees
inline constexpr Color Bark = Color::Hex(0x6B4E36);
// Forester makes one spruce for each of these and one oak for each of Leaves, so 2 and 4 props.
// Another entry adds a prop and changes which ones the same random draws pick.
inline constexpr std::array Needles{Color::Hex(0x2F6B45), Color::Hex(0x3B7A49)};
inline constexpr std::array Leaves{Color::Hex(0x5A9A3E), Color::Hex(0x7FAE42), Color::Hex(0x4B8A40),
                                   Color::Hex(0xC2A63E)};

// Paving
inline constexpr Color Asphalt = Color::Hex(0x4C5058);
inline constexpr Color Concrete = Color::Hex(0xADADA6);
inline constexpr Color PadGreen = Color::Hex(0x35605E);
inline constexpr Color WhitePaint = Color::Hex(0xF2F2EC);
inline constexpr Color YellowPaint = Color::Hex(0xF4C430);

// Buildings
inline constexpr Color Plaster = Color::Hex(0xEFE8D8);
inline constexpr Color Cladding = Color::Hex(0xC9D0D4);
inline constexpr Color Slate = Color::Hex(0x4F6478);
inline constexpr Color Tiles = Color::Hex(0xB9553A);
inline constexpr Color Window = Color::Hex(0x2C4C66);
inline constexpr Color SignalRed = Color::Hex(0xD8402F);
inline constexpr Color SignalOrange = Color::Hex(0xFF7A1E);
inline constexpr Color SignalGreen = Color::Hex(0x35C46A);

// Aircraft
inline constexpr Color Steel = Color::Hex(0xA9AFB6);
inline constexpr Color Graphite = Color::Hex(0x2C2F35);
inline constexpr Color Lining = Color::Hex(0x8A909A);
inline constexpr Color Leather = Color::Hex(0x9A6B42);
inline constexpr Color FlightSuit = Color::Hex(0x3E5A78);
inline constexpr Color Glazing = Color::Hex(0x16344E, 0.72f);
inline constexpr Color Soot = Color::Hex(0x26221F);

// The liveries below are filled by position, body first, so swapping these fields would swap their
// colours.
struct Livery {
    Color body{};
    Color trim{};
};

inline constexpr Livery RescueRed{Color::Hex(0xE23A2A), Color::Hex(0xFAF6EE)};
inline constexpr Livery CharterBlue{Color::Hex(0x2264C0), Color::Hex(0xFAF6EE)};
inline constexpr Livery PatrolYellow{Color::Hex(0xFFC61E), Color::Hex(0x24272E)};

/// Darker below 1, lighter above.
constexpr Color Shaded(const Color& color, float brightness) {
    // Opacity stays as it is. Nothing is clamped here: a channel of 0.95 at a brightness of 1.2
    // becomes 1.14.
    return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
}

constexpr Color Faded(const Color& color, float opacity) {
    // Replaces the opacity rather than multiplying it: a colour at 0.72 faded to 0.5 ends at 0.5,
    // not 0.36.
    return {color.r, color.g, color.b, opacity};
}

}  // namespace GravenfoldGames::ZAVT::Sample::Palette
