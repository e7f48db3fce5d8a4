#pragma once

#include <cstdint>

namespace GravenfoldGames::ZAVT {

/// What can be locked by itself. Each channel is the action map of the same name.
enum class ZAVT_InputChannel : std::int32_t { Flight = 0, Camera = 1, Demo = 2 };

}  // namespace GravenfoldGames::ZAVT
