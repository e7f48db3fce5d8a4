#pragma once

#include <optional>

#include <SDL.h>

#include "Platform/Input/DeviceStates.h"

namespace GravenfoldGames::Host {

/// Nothing for a key that we have no name for.
std::optional<Key> KeyAt(SDL_Scancode place);

}  // namespace GravenfoldGames::Host
