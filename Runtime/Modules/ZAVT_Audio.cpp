/*
 * Drives three looping sources from the rotor's speed and the load on the aircraft, and plays
 * one-shot clips on two helicopter events. Initialize builds the sources and subscribes; from then
 * on each frame tick works out a target volume and pitch per loop, and UpdateLoop eases the source
 * toward it. The easing starts from the source's own current volume and pitch, so no copy of them
 * is kept here.
 */
#include "Runtime/Modules/ZAVT_Audio.h"

#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT {

void ZAVT_Audio::Initialize(ZAVT_Helicopter& owner) {
    // Registered for a second time, the module must not double its sources or its subscriptions.
    Unsubscribe();
    // Unsubscribe reads Helicopter(), so it has to run before the base is handed the new owner.
    ZAVT_Module::Initialize(owner);
    // CreateSources assigns this source last, so it stands for all four.
    if (oneShotSource.IsEmpty()) CreateSources();

    owner.OnCrashed.Subscribe(*this, &ZAVT_Audio::HandleCrashed);
    owner.OnEngineStateChanged.Subscribe(*this, &ZAVT_Audio::HandleEngineStateChanged);
}

void ZAVT_Audio::OnModuleDestroyed() {
    Unsubscribe();
    ZAVT_Module::OnModuleDestroyed();
}

void ZAVT_Audio::Unsubscribe() {
    if (!Helicopter()) return;
    Helicopter()->OnCrashed.Unsubscribe(*this);
    Helicopter()->OnEngineStateChanged.Unsubscribe(*this);
}

void ZAVT_Audio::CreateSources() {
    SceneObject& audio = Object().CreateChild("Audio");
    engineSource = CreateSource(audio, "EngineLoop", settings.engineLoop, true);
    rotorSource = CreateSource(audio, "RotorLoop", settings.rotorLoop, true);
    strainSource = CreateSource(audio, "StrainLoop", settings.strainClip, true);
    oneShotSource = CreateSource(audio, "OneShots", nullptr, false);
    // CreateSource starts at volume 0, which suits loops that are eased up. Nothing eases this
    // one, so it gets its volume at once.
    oneShotSource->SetVolume(1.0f);
}

SoundSource& ZAVT_Audio::CreateSource(SceneObject& parent, std::string name, std::shared_ptr<const SoundClip> clip,
                                      bool loop) {
    return parent.CreateChild(std::move(name))
        .Add<SoundSource>({.clip = std::move(clip), .loop = loop, .volume = 0.0f, .group = settings.mixerGroup});
}

void ZAVT_Audio::OnFrameTick(float dt) {
    constexpr float AudibleAboveRpm01 = 0.01f;
    constexpr float AudibleAboveStrain01 = 0.02f;
    constexpr float RotorPitchAtRest = 0.7f;
    constexpr float RotorPitchAtFullSpeed = 1.1f;

    const float rpm01 = Clamp01(Helicopter()->RotorRPMNormalized());
    const float strain01 = Strain01();
    const bool turning = rpm01 > AudibleAboveRpm01;

    // At half rotor speed and the default settings, the rotor loop below aims for a volume of 0.25
    // and a pitch of 0.9.
    UpdateLoop(engineSource, {rpm01 * settings.engineVolume, settings.enginePitchVsRpm.Evaluate(rpm01), turning}, dt);
    UpdateLoop(rotorSource,
               {rpm01 * settings.rotorVolume, Lerp(RotorPitchAtRest, RotorPitchAtFullSpeed, rpm01), turning}, dt);
    UpdateLoop(strainSource,
               {.volume = rpm01 * settings.strainVolume * strain01,
                .pitch = Lerp(settings.strainPitchRange.x, settings.strainPitchRange.y, strain01),
                .shouldPlay = turning && strain01 > AudibleAboveStrain01},
               dt);
}

// The larger of the two strains counts, not their sum. With the default ranges, a load factor of
// 2.15 gives (2.15 - 1.3) / 1.7 = 0.5, and 70 % torque gives 0.25, so the result is 0.5.
float ZAVT_Audio::Strain01() const {
    // 1 in steady flight, 0 in free fall.
    const float loadFactor =
        glm::length(Helicopter()->Acceleration() - Physics::Gravity) / glm::length(Physics::Gravity);
    const float torque01 = Helicopter()->TorquePercent() * 0.01f;
    return std::max(InverseLerp01(settings.gLoadRange.x, settings.gLoadRange.y, loadFactor),
                    InverseLerp01(settings.torqueRange.x, settings.torqueRange.y, torque01));
}

void ZAVT_Audio::UpdateLoop(const Ref<SoundSource>& source, const LoopTarget& target, float dt) const {
    if (!source) return;
    source->SetVolume(ZAVT_Damp::ExpStep(source->Volume(), target.volume, settings.blendRate, dt));
    source->SetPitch(ZAVT_Damp::ExpStep(source->Pitch(), target.pitch, settings.blendRate, dt));

    if (!target.shouldPlay) {
        // This cuts the loop off at once, but its volume goes on easing while it is silent.
        source->Stop();
    } else if (!source->IsPlaying()) {
        source->Play();
    }
}

void ZAVT_Audio::HandleEngineStateChanged(ZAVT_EngineState state) {
    // An engine that begins at full drive goes straight to Running and so makes no start sound.
    if (state == ZAVT_EngineState::Starting && oneShotSource) oneShotSource->PlayOneShot(settings.startClip);
}

void ZAVT_Audio::HandleCrashed(float) {
    if (oneShotSource) oneShotSource->PlayOneShot(settings.crashClip);
}

}  // namespace GravenfoldGames::ZAVT
