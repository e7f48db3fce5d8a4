/*
 * Plays the scene's sound sources through OpenAL. Each Update compares the voices the scene has
 * now with the channels that are playing: Follow adjusts a known voice or starts a new one, and
 * ReleaseWhatEnded drops the channels that no voice claimed. The scene decides when a sound ends,
 * not OpenAL. Without a context, updates do nothing and the game stays silent.
 */
#include "Host/Sound/Loudspeaker.h"

#include <AL/alext.h>

#include "Host/System/Quietly.h"
#include "Platform/Media/Camera.h"

namespace GravenfoldGames::Host {

namespace {

constexpr float SourceRadius = 2.0f;  ///< m; a sound this close surrounds the ear instead of jumping from side to side

/// The one place where our space meets OpenAL's, which is right-handed with the listener looking along -z.
void Place(ALuint name, const Vec3& fromEar) {
    alSource3f(name, AL_POSITION, fromEar.x, fromEar.y, -fromEar.z);
}

void Start(ALuint name, ALuint buffer, bool loop) {
    alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(name, AL_LOOPING, loop);
    // Positions are relative to the listener, who therefore never has to be moved.
    alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(name, AL_REFERENCE_DISTANCE, Loudspeaker::FullVolumeWithin);
    alSourcef(name, AL_SOURCE_RADIUS, SourceRadius);
    alSourcePlay(name);
}

void Adjust(ALuint name, const SoundSource& source, const Vec3& fromEar) {
    const float groupVolume = source.Group() ? source.Group()->volume : 1.0f;
    // OpenAL refuses a negative gain or pitch, hence the lower limits.
    alSourcef(name, AL_GAIN, std::max(source.Volume() * groupVolume, 0.0f));
    alSourcef(name, AL_PITCH, std::max(source.Pitch(), 0.0f));
    // The blend pulls the sound towards the ear: at 0.5, a source 10 m away is placed at 5 m, and
    // at 0 it sits at the ear and has no direction.
    Place(name, fromEar * Clamp01(source.SpatialBlend()));
}

}  // namespace

Loudspeaker::Loudspeaker(const Scene& sceneToHear)
    : Loudspeaker(sceneToHear, Device(Quietly([] { return alcOpenDevice(nullptr); })), nullptr) {}

Loudspeaker::Loudspeaker(const Scene& sceneToHear, Device output, const ALCint* contextAttributes)
    : scene(sceneToHear), device(std::move(output)) {
    if (device) context.reset(Quietly([&] { return alcCreateContext(device.get(), contextAttributes); }));
    if (context) {
        alcMakeContextCurrent(context.get());
    } else {
        scene.GetLog().Warning("There is no sound device, so there will be no sound.");
    }
}

Loudspeaker::~Loudspeaker() {
    if (!context) return;

    // Sources go first, because a buffer still attached to one can't be deleted. The context must
    // no longer be current when it is destroyed.
    for (const Channel& channel : channels) alDeleteSources(1, &channel.name);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

void Loudspeaker::Update() {
    if (!context) return;

    const Stage& stage = scene.Service<Stage>();
    // The first camera is the ear; without one, it is at the origin.
    const Transform ear = stage.All<Camera>().empty() ? Transform{} : stage.All<Camera>()[0]->Object().WorldTransform();

    for (Channel& channel : channels) channel.stillPlaying = false;
    for (const SoundSource* source : stage.All<SoundSource>()) {
        const Vec3 fromEar = ear.InverseTransformDirection(source->Object().Position() - ear.position);
        if (source->MainVoice()) Follow(*source, *source->MainVoice(), fromEar);
        for (const SoundSource::Voice& voice : source->OneShots()) Follow(*source, voice, fromEar);
    }
    ReleaseWhatEnded();
}

void Loudspeaker::Follow(const SoundSource& source, const SoundSource::Voice& voice, const Vec3& fromEar) {
    const auto known = std::ranges::find_if(channels, [&](const Channel& channel) {
        // A source can have several voices at once, so the serial tells them apart.
        return channel.source.Get() == &source && channel.serial == voice.serial;
    });
    if (known != channels.end()) {
        known->stillPlaying = true;
        Adjust(known->name, source, fromEar);
        return;
    }

    ALuint name = 0;
    alGenSources(1, &name);
    if (name == 0) return;  // all are taken; this voice gets its turn when one ends

    // A new channel must count as still playing from the start, or ReleaseWhatEnded would drop it
    // in the same Update.
    channels.push_back({source, voice.serial, name});
    // Volume and place are set before the sound starts, so that not even its first moment is heard
    // wrongly.
    Adjust(name, source, fromEar);
    Start(name, BufferOf(voice.clip), voice.loop);
}

ALuint Loudspeaker::BufferOf(const std::shared_ptr<const SoundClip>& clip) {
    // A clip not seen before gets an entry of 0, which is no buffer's name, and is uploaded once.
    // Voices of the same clip share the buffer.
    ALuint& buffer = buffers[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, clip->samples.data(),
                     static_cast<ALsizei>(std::span(clip->samples).size_bytes()), clip->sampleRate);
    }
    return buffer;
}

void Loudspeaker::ReleaseWhatEnded() {
    // Channels must go before buffers, as their sources may still hold them.
    std::erase_if(channels, [](const Channel& channel) {
        if (!channel.stillPlaying) alDeleteSources(1, &channel.name);
        return !channel.stillPlaying;
    });
    std::erase_if(buffers, [](const auto& entry) {
        // The key itself is one owner, so a count of 1 means that nobody else can play the clip
        // again.
        const bool onlyOurs = entry.first.use_count() == 1;
        if (onlyOurs) alDeleteBuffers(1, &entry.second);
        return onlyOurs;
    });
}

}  // namespace GravenfoldGames::Host
