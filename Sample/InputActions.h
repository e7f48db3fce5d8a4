#pragma once

#include <memory>
#include <string_view>

#include "Platform/Input/ActionAsset.h"

namespace GravenfoldGames::ZAVT::Sample {

/// The gamepad buttons of the sample. The on-screen buttons press the same ones.
namespace GamepadButtons {
inline constexpr std::string_view Engine = "<Gamepad>/buttonWest";
inline constexpr std::string_view Camera = "<Gamepad>/buttonNorth";
inline constexpr std::string_view Hud = "<Gamepad>/buttonEast";
inline constexpr std::string_view Restart = "<Gamepad>/select";
inline constexpr std::string_view Settings = "<Gamepad>/start";
inline constexpr std::string_view FreeLook = "<Gamepad>/leftShoulder";
}  // namespace GamepadButtons

enum class MouseRole { Cyclic, Finger };

/// A new "ZAVT_InputActions". Its "Look" is in degrees, and its zoom in notches of the wheel.
/// A mouse that stands in for a finger on the on-screen controls does not move the cyclic as well.
std::shared_ptr<ActionAsset> MakeInputActions(MouseRole mouseRole);

}  // namespace GravenfoldGames::ZAVT::Sample
