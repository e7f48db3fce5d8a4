#pragma once

#include <map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "Host/System/Owned.h"
#include "Platform/Media/SoundSource.h"

namespace GravenfoldGames::Host {

/// Makes a scene's sound sources audible, as heard from its camera.
class Loudspeaker {
public:
    using Device = Owned<ALCdevice, alcCloseDevice>;

    static constexpr float FullVolumeWithin = 15.0f;  ///< m; beyond it, twice as far is half as loud

    /// On the system's usual device. If there is none, it logs one warning and stays silent.
    explicit Loudspeaker(const Scene& sceneToHear);
    Loudspeaker(const Scene& sceneToHear, Device output, const ALCint* contextAttributes);
    ~Loudspeaker();

    /// Catches up with the scene. Call it once a frame.
    void Update();

private:
    /// One voice of a source, sounding on one of OpenAL's.
    struct Channel {
        Ref<const SoundSource> source;
        std::uint64_t serial;
        ALuint name;
        bool stillPlaying = true;
    };

    void Follow(const SoundSource& source, const SoundSource::Voice& voice, const Vec3& fromEar);
    ALuint BufferOf(const std::shared_ptr<const SoundClip>& clip);
    void ReleaseWhatEnded();

    const Scene& scene;
    Device device;
    Owned<ALCcontext, alcDestroyContext> context;
    std::map<std::shared_ptr<const SoundClip>, ALuint> buffers;
    std::vector<Channel> channels;
};

}  // namespace GravenfoldGames::Host
