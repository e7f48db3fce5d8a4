#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Media/Stage.h"

namespace GravenfoldGames {

/// A mono recording.
struct SoundClip {
    std::vector<float> samples{};  ///< -1..1
    int sampleRate = 44100;        ///< Hz

    float Duration() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

/// A volume control shared by several sources.
struct MixerGroup {
    float volume = 1.0f;
};

/// Sound at the place of its object: one clip that can be started and stopped, and any number of one-shots over it.
/// It only keeps track of what is playing; a host makes that audible. Disabling it stops everything.
class SoundSource final : public Staged<SoundSource> {
public:
    struct Settings {
        std::shared_ptr<const SoundClip> clip{};
        bool loop = false;
        float volume = 1.0f;
        float pitch = 1.0f;                         ///< playback speed
        float spatialBlend = 1.0f;                  ///< 0 sounds the same everywhere, 1 comes from the object
        std::shared_ptr<const MixerGroup> group{};  ///< none goes straight to the output
    };

    /// One playing of a clip.
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        std::uint64_t serial;  ///< tells it from this source's earlier voices
        bool loop;
        float played = 0.0f;  ///< s into the clip
    };

    explicit SoundSource(Settings authored) : settings(std::move(authored)) {}

    bool Loops() const { return settings.loop; }
    float SpatialBlend() const { return settings.spatialBlend; }
    const std::shared_ptr<const MixerGroup>& Group() const { return settings.group; }

    float Volume() const { return settings.volume; }
    void SetVolume(float volume) { settings.volume = volume; }
    float Pitch() const { return settings.pitch; }
    void SetPitch(float pitch) { settings.pitch = pitch; }

    /// Starts the source's own clip from its beginning. Without a clip, or while disabled, it does nothing.
    void Play();
    void Stop() { mainVoice.reset(); }
    bool IsPlaying() const { return mainVoice.has_value(); }

    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(std::shared_ptr<const SoundClip> clip);

    const std::optional<Voice>& MainVoice() const { return mainVoice; }
    std::span<const Voice> OneShots() const { return oneShots; }

private:
    friend Stage;

    void OnDisable() override;
    void Age(float dt);

    Settings settings;
    std::optional<Voice> mainVoice;
    std::vector<Voice> oneShots;
    std::uint64_t nextSerial = 0;
};

}  // namespace GravenfoldGames
