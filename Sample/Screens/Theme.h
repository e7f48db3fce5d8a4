#pragma once

#include "Platform/Base/Color.h"

namespace GravenfoldGames::ZAVT::Sample::Theme {

// Dark glass, white lettering and one amber accent. Green and red are kept for the state of the aircraft.

inline constexpr Color Accent = Color::Hex(0xFFC24D);
inline constexpr Color Text = Color::Hex(0xF4F7FA);
inline constexpr Color QuietText = Color::Hex(0xBCC7D2);
inline constexpr Color Alarm = Color::Hex(0xE5382B);

inline constexpr Color Glass = Color::Hex(0x0A1018, 0.78f);      ///< behind an instrument
inline constexpr Color ThinGlass = Color::Hex(0x0A1018, 0.45f);  ///< under a thumb, where the ground must show through
inline constexpr Color Well = Color::Hex(0x070B11);              ///< behind a readout
inline constexpr Color Panel = Color::Hex(0x111923);
inline constexpr Color Backdrop = Color::Hex(0x04070B, 0.7f);

// Whites that take on the colour of what they lie on, from the faintest up.
inline constexpr Color Stripe = Color::Hex(0xFFFFFF, 0.04f);
inline constexpr Color Track = Color::Hex(0xFFFFFF, 0.16f);
inline constexpr Color Rim = Color::Hex(0xFFFFFF, 0.35f);
inline constexpr Color Marking = Color::Hex(0xFFFFFF, 0.75f);

inline constexpr Color Sky = Color::Hex(0x2F78C4);
inline constexpr Color Earth = Color::Hex(0x6E4B2C);

// Type sizes, in canvas units
inline constexpr float CaptionSize = 12.0f;
inline constexpr float SmallSize = 14.0f;
inline constexpr float BodySize = 17.0f;
inline constexpr float ReadoutSize = 20.0f;
inline constexpr float TitleSize = 26.0f;

// Spacing, in canvas units
inline constexpr float Margin = 16.0f;  ///< from the edge of the safe area
inline constexpr float Gap = 4.0f;      ///< between instruments that belong together
inline constexpr float Corner = 8.0f;

/// The drawings are white, so that an image can tint them. Those that have a direction point up.
namespace Art {
inline constexpr const char* Aircraft = "Art/aircraft.svg";
inline constexpr const char* Camera = "Art/camera.svg";
inline constexpr const char* Chevron = "Art/chevron.svg";
inline constexpr const char* Engine = "Art/engine.svg";
inline constexpr const char* FaceButtons = "Art/face-buttons.svg";
inline constexpr const char* Help = "Art/help.svg";
inline constexpr const char* Pointer = "Art/pointer.svg";
inline constexpr const char* Restart = "Art/restart.svg";
inline constexpr const char* Settings = "Art/settings.svg";
}  // namespace Art

}  // namespace GravenfoldGames::ZAVT::Sample::Theme
