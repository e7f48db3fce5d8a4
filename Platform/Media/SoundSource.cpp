/*
 * Tracks how far one main voice and its one-shots have played; voices that do not loop are dropped
 * at their clip's end, and disabling drops them all.
 */
#include "Platform/Media/SoundSource.h"

namespace GravenfoldGames {

namespace {

void Advance(SoundSource::Voice& voice, float clipSeconds) {
    const float duration = voice.clip->Duration();
    voice.played += clipSeconds;
    // A looping 2 s clip that reaches 2.3 s goes on at 0.3 s. An empty clip skips this, since
    // `fmod` by zero gives NaN.
    if (voice.loop && duration > 0.0f) voice.played = std::fmod(voice.played, duration);
}

bool HasEnded(const SoundSource::Voice& voice) {
    return !voice.loop && voice.played >= voice.clip->Duration();
}

}  // namespace

void SoundSource::Play() {
    if (settings.clip && IsActiveAndEnabled()) mainVoice = Voice{settings.clip, nextSerial++, settings.loop};
}

void SoundSource::PlayOneShot(std::shared_ptr<const SoundClip> clip) {
    if (clip && IsActiveAndEnabled()) oneShots.push_back({std::move(clip), nextSerial++, false});
}

void SoundSource::OnDisable() {
    Staged::OnDisable();
    mainVoice.reset();
    oneShots.clear();
}

void SoundSource::Age(float dt) {
    // A negative pitch holds every voice where it is.
    const float clipSeconds = dt * std::max(settings.pitch, 0.0f);
    if (mainVoice) {
        Advance(*mainVoice, clipSeconds);
        if (HasEnded(*mainVoice)) mainVoice.reset();
    }
    for (Voice& voice : oneShots) Advance(voice, clipSeconds);
    std::erase_if(oneShots, HasEnded);
}

}  // namespace GravenfoldGames
