/*
 * Assembles one helicopter as a tree of scene objects with their modules, meshes, colliders and
 * emitters. The hub is made first, since later steps use its object or its events, and the rotors
 * precede the damage module, which takes them as the parts to disable in a wreck. A crash reaches
 * the rest through events: those of the hub scorch the paint and start the smoke, those of the
 * damage module switch sounds and emitters off and on again.
 */
#include "Sample/Aircraft/Aircraft.h"

#include "Platform/Physics/BoxCollider.h"
#include "Runtime/Modules/ZAVT_Audio.h"
#include "Runtime/Modules/ZAVT_Damage.h"
#include "Runtime/Modules/ZAVT_Engine.h"
#include "Runtime/Modules/ZAVT_Rotor.h"
#include "Runtime/Modules/ZAVT_VFX.h"
#include "Sample/Aircraft/Downwash.h"
#include "Sample/Aircraft/RotorBlur.h"
#include "Sample/Aircraft/Wreck.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

// The hub is told that the sea lies at y = -120, so a world height of 0 counts as 120 m of
// altitude.
constexpr float FieldElevation = 120.0f;  // m above the sea

ZAVT_Helicopter& AddHub(SceneObject& aircraft, const AircraftAssets& assets) {
    for (const auto& [size, center] : Airframe::Solids) aircraft.Add<BoxCollider>({.size = size, .center = center});
    return aircraft.Add<ZAVT_Helicopter>({
        .flightConfig = assets.flightConfig,
        .seaLevelY = -FieldElevation,
        .cockpitCameraPivot = aircraft.CreateChild("PilotEye", {Airframe::PilotEye}),
    });
}

MeshInstance& AddPart(SceneObject& object, MeshInstance::Settings look) {
    look.shadow = MeshInstance::Shadow::Vehicle;
    return object.Add<MeshInstance>(std::move(look));
}

/// Paints it in its livery, which burns in a crash and is new again after a respawn.
void AddFuselage(ZAVT_Helicopter& hub, const FuselageMeshes& meshes, const AircraftSettings& settings) {
    constexpr float Scorched01 = 0.88f;
    SceneObject& aircraft = hub.Object();
    for (const auto& [mesh, color] :
         {std::pair{meshes.body, settings.livery.body}, {meshes.trim, settings.livery.trim}}) {
        MeshInstance& part = AddPart(aircraft, {.mesh = mesh, .tint = color, .gloss01 = 0.35f});
        // The colour is captured by value, because `color` refers into a list that dies with this
        // loop while a crash comes later. Mixing from the fresh colour, not the current tint, also
        // means that a second crash does not darken the paint further.
        hub.OnCrashed.Subscribe(part,
                                [&part, fresh = color](float) { part.SetTint(Mix(fresh, Palette::Soot, Scorched01)); });
        hub.OnRespawned.Subscribe(part, [&part, fresh = color] { part.SetTint(fresh); });
    }
    // Fittings and glazing subscribe to nothing, so a crash leaves their tint alone.
    AddPart(aircraft, {.mesh = meshes.fittings});
    AddPart(aircraft, {.mesh = meshes.glazing, .translucent = true, .gloss01 = 0.9f});
    // The pilot does not go through `AddPart` and so keeps the default shadow setting.
    if (settings.crewed) aircraft.CreateChild("Pilot").Add<MeshInstance>({.mesh = meshes.pilot});
}

/// `lean` turns only the blades: a rotor's own object stays upright.
ZAVT_Rotor& AddRotor(SceneObject& mount, const RotorMeshes& meshes, const Quat& lean, ZAVT_Rotor::Settings settings) {
    SceneObject& blades = mount.CreateChild("Blades", {.rotation = lean});
    AddPart(blades, {.mesh = meshes.blades});
    MeshInstance& blur =
        AddPart(blades, {.mesh = meshes.blur, .translucent = true, .unlit = true, .doubleSided = true});

    // Blades and blur sit on this one object, so they share its lean and turn together.
    settings.spinningMesh = blades;
    settings.spinAxis = Axis::Down;
    ZAVT_Rotor& rotor = mount.Add<ZAVT_Rotor>(std::move(settings));
    mount.Add<RotorBlur>({.rotor = rotor, .blur = blur});
    return rotor;
}

std::vector<Ref<Component>> AddRotors(SceneObject& aircraft, const AircraftAssets& assets) {
    using namespace Airframe;
    // Both rotors are modelled flat. The quarter turn about z stands the tail's disc on edge, so
    // that it spins about the aircraft's sideways axis.
    return {AddRotor(aircraft.CreateChild("MainRotor", {MainHub}), assets.mainRotor, IdentityRotation,
                     {.rotorRadius = MainRotorRadius, .governedRpm = MainRotorRpm}),
            AddRotor(aircraft.CreateChild("TailRotor", {TailHub}), assets.tailRotor, Euler(0.0f, 0.0f, 90.0f),
                     {.rotorRole = ZAVT_RotorRole::Tail, .rotorRadius = TailRotorRadius, .governedRpm = TailRotorRpm})};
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

void AddEffects(ZAVT_Helicopter& hub, const Effects& effects) {
    SceneObject& aircraft = hub.Object();
    SceneObject& exhaust = aircraft.CreateChild("Exhaust", {Airframe::ExhaustMouth});
    SceneObject& dust = aircraft.CreateChild("Dust");
    dust.Add<Downwash>();
    // `Downwash::Reach` is used here as well because above that height `Downwash` stops moving the
    // dust object, which then no longer lies on the ground below.
    aircraft.Add<ZAVT_VFX>({
        .exhaust = {exhaust.Add<ParticleEmitter>({.effect = effects.exhaust})},
        .groundDust = dust.Add<ParticleEmitter>({.effect = effects.dust}),
        .crashExplosionTemplate = effects.fireball,
        .exhaustRpmThreshold = 0.3f,
        .dustAltitude = Downwash::Reach,
    });

    // The smoke sits on the aircraft itself, not on a child, so `SetSignsOfLife` does not switch
    // it off along with the exhaust and the dust.
    ParticleEmitter& smoke = aircraft.Add<ParticleEmitter>({.effect = effects.smoke});
    hub.OnCrashed.Subscribe(smoke, [&smoke](float) { smoke.Play(); });
}

/// A disabled rotor leaves its last speed in the hub, and whatever follows that speed would carry on in a wreck.
/// These are found by name because the audio module makes its objects only when the world starts.
void SetSignsOfLife(SceneObject& aircraft, bool on) {
    // "Exhaust" and "Dust" must match the names given in `AddEffects`. A name that finds nothing
    // is skipped silently, so a renamed part would stay active in a wreck.
    for (const char* name : {"EngineLoop", "RotorLoop", "StrainLoop", "Exhaust", "Dust"}) {
        if (SceneObject* part = aircraft.FindDescendant(name)) part->SetActive(on);
    }
}

/// The pilot's input stays enabled in a wreck: it must hear the restart key.
ZAVT_Damage& AddDamage(SceneObject& aircraft, std::vector<Ref<Component>> rotors, float autoRespawnDelay) {
    ZAVT_Damage::Settings damage{
        .impactThreshold = CrashSpeed,
        .autoRespawnDelay = autoRespawnDelay,
        .disableWhileCrashed = std::move(rotors),
    };
    // The handlers are attached to the settings, so this has to happen before they are moved into
    // the module below.
    damage.onCrashed.Subscribe(aircraft, [&aircraft] { SetSignsOfLife(aircraft, false); });
    damage.onRespawned.Subscribe(aircraft, [&aircraft] { SetSignsOfLife(aircraft, true); });
    return aircraft.Add<ZAVT_Damage>(std::move(damage));
}

}  // namespace

ZAVT_Helicopter& BuildAircraft(Scene& scene, const AircraftAssets& assets, const AircraftSettings& settings) {
    // The object's origin is its centre of mass, not its skids: to stand on ground at y = 0 it is
    // placed at y = 1.25.
    SceneObject& aircraft = scene.CreateObject(
        settings.name, {settings.standsAt + Axis::Up * Airframe::SkidDrop, Euler(0.0f, settings.heading, 0.0f)});

    ZAVT_Helicopter& hub = AddHub(aircraft, assets);
    AddFuselage(hub, assets.fuselage, settings);
    ZAVT_Engine& engine = aircraft.Add<ZAVT_Engine>({.startOnAwake = settings.crewed});
    const std::vector<Ref<Component>> rotors = AddRotors(aircraft, assets);
    AddAudio(aircraft, assets.sounds);
    AddEffects(hub, assets.effects);
    ZAVT_Damage& damage = AddDamage(aircraft, rotors, settings.autoRespawnDelay);
    aircraft.Add<Wreck>({.hub = hub, .engine = engine});

    // Whoever ditches in the lake or reaches the edge of the world starts again.
    hub.OnBoundaryEnter.Subscribe(damage, [&damage](ZAVT_BoundaryZone&) { damage.RespawnAtSpawn(); });
    return hub;
}

}  // namespace GravenfoldGames::ZAVT::Sample
