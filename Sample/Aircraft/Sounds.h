#pragma once

#include <memory>

#include "Platform/Media/SoundSource.h"

namespace GravenfoldGames::ZAVT::Sample {

/// The helicopter's voice. The three loops join without a seam.
struct Sounds {
    std::shared_ptr<const SoundClip> turbineLoop, rotorLoop, strainLoop, start, crash;
};

/// The same samples every time.
Sounds SynthesiseSounds();

}  // namespace GravenfoldGames::ZAVT::Sample
