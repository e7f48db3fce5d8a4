#pragma once

#include <string_view>

namespace GravenfoldGames {

/// The platform's version, such as "2.0.0".
std::string_view PlatformVersion();

}  // namespace GravenfoldGames
