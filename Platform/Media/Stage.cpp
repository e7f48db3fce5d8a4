/*
 * Passes frame time to enabled emitters, then sources, over live lists that `Age` must not alter.
 */
#include "Platform/Media/Stage.h"

#include "Platform/Media/ParticleEmitter.h"
#include "Platform/Media/SoundSource.h"

namespace GravenfoldGames {

void Stage::Age(float dt) {
    for (ParticleEmitter* emitter : All<ParticleEmitter>()) emitter->Age(dt);
    for (SoundSource* source : All<SoundSource>()) source->Age(dt);
}

}  // namespace GravenfoldGames
