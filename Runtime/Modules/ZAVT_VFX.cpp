/*
 * Turns rotor speed and height into emitter switches on each frame, while the hub's crash event
 * spawns a one-off explosion object.
 */
#include "Runtime/Modules/ZAVT_VFX.h"

namespace GravenfoldGames::ZAVT {

void ZAVT_VFX::Initialize(ZAVT_Helicopter& owner) {
    // Registered for a second time, the module must not explode twice.
    Unsubscribe();
    // Comes after Unsubscribe, which reaches the old subscription through the helicopter held so
    // far.
    ZAVT_Module::Initialize(owner);
    owner.OnCrashed.Subscribe(*this, &ZAVT_VFX::HandleCrashed);
}

void ZAVT_VFX::OnModuleDestroyed() {
    Unsubscribe();
    ZAVT_Module::OnModuleDestroyed();
}

void ZAVT_VFX::Unsubscribe() {
    if (Helicopter()) Helicopter()->OnCrashed.Unsubscribe(*this);
}

void ZAVT_VFX::OnFrameTick(float) {
    const bool turning = Helicopter()->RotorRPMNormalized() > settings.exhaustRpmThreshold;
    for (const auto& emitter : settings.exhaust) SetEmission(emitter, turning);
    SetEmission(settings.groundDust, turning && Helicopter()->AltitudeAGL() < settings.dustAltitude);
}

void ZAVT_VFX::SetEmission(const Ref<ParticleEmitter>& emitter, bool on) {
    // Writes only on a change, so it can be called on every frame.
    if (emitter && emitter->EmissionEnabled() != on) emitter->SetEmissionEnabled(on);
}

void ZAVT_VFX::HandleCrashed(float) {
    const auto& effect = settings.crashExplosionTemplate;
    if (!effect) return;

    SceneObject& explosion = GetScene().CreateObject("CrashExplosion", {.position = Helicopter()->Object().Position()});
    explosion.Add<ParticleEmitter>({.effect = effect}).Play();
    // A particle born at the very end still lives out its time: 2 s of emission and 3 s of life
    // keep the object for 5 s.
    explosion.DestroyAfter(effect->duration + effect->maxLifetime);
}

}  // namespace GravenfoldGames::ZAVT
