#include "Sample/Aircraft/Aircraft.h"

#include "Platform/Physics/BoxCollider.h"
#include "Runtime/Modules/ZAVT_Audio.h"
#include "Runtime/Modules/ZAVT_Damage.h"
#include "Runtime/Modules/ZAVT_Engine.h"
#include "Runtime/Modules/ZAVT_Rotor.h"
#include "Runtime/Modules/ZAVT_VFX.h"
#include "Sample/Aircraft/Airframe.h"
#include "Sample/Aircraft/Downwash.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

constexpr float FieldElevation = 120.0f;  // m above the sea

ZAVT_Helicopter& AddHub(SceneObject& aircraft, const AircraftAssets& assets) {
    for (const auto& [size, center] : Airframe::Solids) aircraft.Add<BoxCollider>({.size = size, .center = center});
    return aircraft.Add<ZAVT_Helicopter>({
        .flightConfig = assets.flightConfig,
        .seaLevelY = -FieldElevation,
        .cockpitCameraPivot = aircraft.CreateChild("PilotEye", {Airframe::PilotEye}),
    });
}

ZAVT_Rotor& AddMainRotor(SceneObject& aircraft) {
    SceneObject& rotor = aircraft.CreateChild("MainRotor", {Airframe::MainHub});
    SceneObject& blades = rotor.CreateChild("MainBlades");
    return rotor.Add<ZAVT_Rotor>({
        .rotorRadius = Airframe::MainRotorRadius,
        .governedRpm = Airframe::MainRotorRpm,
        .spinningMesh = blades,
        .spinAxis = Axis::Down,  // anticlockwise from above, so the reaction turns the nose right
    });
}

ZAVT_Rotor& AddTailRotor(SceneObject& aircraft) {
    SceneObject& rotor = aircraft.CreateChild("TailRotor", {Airframe::TailHub});
    SceneObject& blades = rotor.CreateChild("TailBlades", {.rotation = Euler(0.0f, 0.0f, 90.0f)});
    return rotor.Add<ZAVT_Rotor>({
        .rotorRole = ZAVT_RotorRole::Tail,
        .rotorRadius = Airframe::TailRotorRadius,
        .governedRpm = Airframe::TailRotorRpm,
        .spinningMesh = blades,
    });
}

void AddAudio(SceneObject& aircraft, const Sounds& sounds) {
    aircraft.Add<ZAVT_Audio>({
        .engineLoop = sounds.turbineLoop,
        .rotorLoop = sounds.rotorLoop,
        .startClip = sounds.start,
        .crashClip = sounds.crash,
        .strainClip = sounds.strainLoop,
        .strainVolume = 0.22f,
        .engineVolume = 0.35f,
        .rotorVolume = 0.8f,
    });
}

void AddEffects(SceneObject& aircraft, const Effects& effects) {
    SceneObject& exhaust = aircraft.CreateChild("Exhaust", {Airframe::ExhaustMouth});
    SceneObject& dust = aircraft.CreateChild("Dust");
    dust.Add<Downwash>();
    aircraft.Add<ZAVT_VFX>({
        .exhaust = {exhaust.Add<ParticleEmitter>({.effect = effects.exhaust})},
        .groundDust = dust.Add<ParticleEmitter>({.effect = effects.dust}),
        .crashExplosionTemplate = effects.explosion,
        .exhaustRpmThreshold = 0.3f,
        .dustAltitude = Downwash::Reach,
    });
}

/// A disabled rotor leaves its last speed in the hub, and whatever follows that speed would carry on in a wreck.
/// These are found by name because the audio module makes its objects only when the world starts.
void SetSignsOfLife(SceneObject& aircraft, bool on) {
    for (const char* name : {"EngineLoop", "RotorLoop", "StrainLoop", "Exhaust", "Dust"}) {
        aircraft.FindDescendant(name)->SetActive(on);
    }
}

/// The pilot's input stays enabled in a wreck: it must hear the restart key.
ZAVT_Damage& AddDamage(SceneObject& aircraft, std::vector<Ref<Component>> rotors, float autoRespawnDelay) {
    ZAVT_Damage::Settings damage{
        .impactThreshold = CrashSpeed,
        .autoRespawnDelay = autoRespawnDelay,
        .disableWhileCrashed = std::move(rotors),
    };
    damage.onCrashed.Subscribe(aircraft, [&aircraft] { SetSignsOfLife(aircraft, false); });
    damage.onRespawned.Subscribe(aircraft, [&aircraft] { SetSignsOfLife(aircraft, true); });
    return aircraft.Add<ZAVT_Damage>(std::move(damage));
}

}  // namespace

ZAVT_Helicopter& BuildAircraft(Scene& scene, const AircraftAssets& assets, const AircraftSettings& settings) {
    SceneObject& aircraft = scene.CreateObject(
        settings.name, {settings.standsAt + Axis::Up * Airframe::SkidDrop, Euler(0.0f, settings.heading, 0.0f)});

    ZAVT_Helicopter& hub = AddHub(aircraft, assets);
    aircraft.Add<ZAVT_Engine>({.startOnAwake = settings.engineRunning});
    ZAVT_Rotor& mainRotor = AddMainRotor(aircraft);
    ZAVT_Rotor& tailRotor = AddTailRotor(aircraft);
    AddAudio(aircraft, assets.sounds);
    AddEffects(aircraft, assets.effects);
    ZAVT_Damage& damage = AddDamage(aircraft, {mainRotor, tailRotor}, settings.autoRespawnDelay);

    // Whoever ditches in the lake or reaches the edge of the world starts again.
    hub.OnBoundaryEnter.Subscribe(damage, [&damage](ZAVT_BoundaryZone&) { damage.RespawnAtSpawn(); });
    return hub;
}

}  // namespace GravenfoldGames::ZAVT::Sample
