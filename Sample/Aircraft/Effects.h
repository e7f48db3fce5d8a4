#pragma once

#include <memory>

#include "Platform/Media/ParticleEmitter.h"

namespace GravenfoldGames::ZAVT::Sample {

struct Effects {
    std::shared_ptr<const ParticleEffect> exhaust, dust;
    std::shared_ptr<const ParticleEffect> fireball, smoke;  ///< the two halves of an explosion
};

Effects MakeEffects();

}  // namespace GravenfoldGames::ZAVT::Sample
