#pragma once

#include "Platform/Media/SoundSource.h"
#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT {

/// The aircraft's voice: engine, rotor and strain loops that follow the rotor's speed, and sounds for a start and a
/// crash. It builds its own sources below a child object "Audio", and gets by without any of its clips.
class ZAVT_Audio final : public ZAVT_Module {
public:
    struct Settings {
        std::shared_ptr<const SoundClip> engineLoop{};
        std::shared_ptr<const SoundClip> rotorLoop{};
        std::shared_ptr<const SoundClip> startClip{};
        std::shared_ptr<const SoundClip> crashClip{};
        std::shared_ptr<const SoundClip> strainClip{};  ///< looped under high load or high torque
        float strainVolume = 0.6f;
        Vec2 gLoadRange{1.3f, 3.0f};          ///< g at which strain sets in and at which it is full
        Vec2 torqueRange{0.6f, 1.0f};         ///< the same in shares of full torque
        Vec2 strainPitchRange{0.95f, 1.05f};  ///< at no strain and at full strain
        std::shared_ptr<const MixerGroup> mixerGroup{};
        float engineVolume = 0.6f;
        float rotorVolume = 0.5f;
        Curve enginePitchVsRpm = Curve::EaseInOut(0.0f, 0.6f, 1.0f, 1.15f);
        float blendRate = 6.0f;  ///< 1/s at which volumes and pitches follow
    };

    explicit ZAVT_Audio(Settings authored) : settings(std::move(authored)) {}

    void Initialize(ZAVT_Helicopter& owner) override;
    void OnFrameTick(float dt) override;

private:
    friend Insider;

    struct LoopTarget {
        float volume;
        float pitch;
        bool shouldPlay;
    };

    void OnModuleDestroyed() override;
    void CreateSources();
    SoundSource& CreateSource(SceneObject& parent, std::string name, std::shared_ptr<const SoundClip> clip, bool loop);
    void Unsubscribe();
    float Strain01() const;
    void UpdateLoop(const Ref<SoundSource>& source, const LoopTarget& target, float dt) const;
    void HandleEngineStateChanged(ZAVT_EngineState state);
    void HandleCrashed(float impactSpeed);

    Settings settings;
    Ref<SoundSource> engineSource, rotorSource, strainSource, oneShotSource;
};

}  // namespace GravenfoldGames::ZAVT
