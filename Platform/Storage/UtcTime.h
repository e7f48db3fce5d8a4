#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace GravenfoldGames {

/// Wall-clock time, for naming files. It must never reach the simulation.
using UtcTime = std::chrono::sys_seconds;

UtcTime UtcNow();

/// Fills in the pattern's "yyyy", "MM", "dd", "HH", "mm" and "ss", and copies the rest.
std::string FormatUtc(UtcTime time, std::string_view pattern);

}  // namespace GravenfoldGames
