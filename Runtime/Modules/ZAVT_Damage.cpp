/*
 * Watches the impacts of each physics step, declares a crash at the first one that is hard enough,
 * and restores the aircraft through Repose. While crashed it judges no impacts and only runs the
 * respawn timer, if a delay is set.
 */
#include "Runtime/Modules/ZAVT_Damage.h"

namespace GravenfoldGames::ZAVT {

// Registering the module again takes the aircraft's present pose as the new spawn.
void ZAVT_Damage::Initialize(ZAVT_Helicopter& owner) {
    ZAVT_Module::Initialize(owner);
    const Transform spawn = owner.Object().TrueWorldTransform();
    spawnPosition = spawn.position;
    spawnRotation = spawn.rotation;
}

void ZAVT_Damage::OnFixedTick(float fixedDt) {
    if (state == ZAVT_DamageState::Normal) {
        for (const ZAVT_ImpactData& impact : Helicopter()->ImpactsSinceLastStep()) {
            if (impact.RelativeSpeed() >= settings.impactThreshold) return Crash(impact.RelativeSpeed());
        }
    } else if (settings.autoRespawnDelay > 0.0f) {
        crashTimer += fixedDt;
        if (crashTimer >= settings.autoRespawnDelay) RespawnAtSpawn();
    }
}

// State and timer are set before the events go out, so a handler that calls Repose at once is not
// overwritten afterwards.
void ZAVT_Damage::Crash(float impactSpeed) {
    state = ZAVT_DamageState::Crashed;
    crashTimer = 0.0f;
    SetCrashBehavioursEnabled(false);
    Helicopter()->RaiseCrashed(impactSpeed);
    settings.onCrashed.Raise();
}

void ZAVT_Damage::Repose(const Vec3& position, const Quat& rotation) {
    if (!Helicopter()) return;
    ZAVT_Helicopter& heli = *Helicopter();

    if (heli.RigidBody()) {
        heli.RigidBody()->SetLinearVelocity(Vec3(0.0f));
        heli.RigidBody()->SetAngularVelocity(Vec3(0.0f));
    }
    heli.Object().SetPose(position, rotation);
    heli.TelemetryAfterTeleport();
    // A hard contact that has not been judged yet would otherwise wreck the aircraft on its own pad.
    heli.impacts.clear();

    SetCrashBehavioursEnabled(true);
    state = ZAVT_DamageState::Normal;
    crashTimer = 0.0f;
    heli.RaiseRespawned();
    settings.onRespawned.Raise();
}

// Empty entries in the list are skipped.
void ZAVT_Damage::SetCrashBehavioursEnabled(bool on) {
    for (const Ref<Component>& behaviour : settings.disableWhileCrashed) {
        if (behaviour) behaviour->SetEnabled(on);
    }
}

}  // namespace GravenfoldGames::ZAVT
