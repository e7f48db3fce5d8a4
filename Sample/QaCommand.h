#pragma once

#include <string>
#include <vector>

#include "Platform/World.h"
#include "Sample/Console.h"

namespace GravenfoldGames::ZAVT::Sample {

struct QaOptions {
    static constexpr int LeastFramesPerSecond = 50;  ///< the suites need a frame between any two physics steps
    static constexpr int MostFramesPerSecond = 1000;

    std::string run = "all";  ///< one of `QaRunNames`
    int framesPerSecond = 60;
};

std::vector<std::string> QaRunNames();

/// Flies one run of the acceptance harness in an empty world on a simulated clock, and tells how each suite went.
ExitStatus RunQa(const QaOptions& options, World::Settings settings, Console console);

}  // namespace GravenfoldGames::ZAVT::Sample
