#pragma once

#include <array>

#include "Platform/World.h"
#include "Sample/SampleScene.h"

namespace GravenfoldGames::ZAVT::Sample {

struct FlyOptions {
    std::array<int, 2> size{1280, 720};  ///< of the window
    SampleOptions scene{};
};

/// False in a build without a window, whose options for one would only be refused.
bool CanFly();

/// Shows the sample in a window until that is closed. Throws if there can be no window.
void Fly(const FlyOptions& options, const World::Settings& settings);

}  // namespace GravenfoldGames::ZAVT::Sample
