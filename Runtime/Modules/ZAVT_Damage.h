#pragma once

#include <vector>

#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT {

enum class ZAVT_DamageState { Normal = 0, Crashed = 1 };

/// Decides which contacts are crashes, and puts the aircraft back. A crash only switches the listed components off:
/// the wreck goes on tumbling, and the engine keeps its state.
class ZAVT_Damage final : public ZAVT_Module {
public:
    struct Settings {
        float impactThreshold = 15.0f;  ///< m/s of relative speed; this or more is a crash
        float autoRespawnDelay = 0.0f;  ///< s; 0 leaves respawning to someone else
        std::vector<Ref<Component>> disableWhileCrashed{};
        Event<> onCrashed{};    ///< after the hub's event
        Event<> onRespawned{};  ///< after the hub's event
    };

    explicit ZAVT_Damage(Settings authored) : settings(std::move(authored)) {}

    ZAVT_DamageState State() const { return state; }

    /// Where the aircraft stood when the module was registered.
    const Vec3& SpawnPosition() const { return spawnPosition; }
    const Quat& SpawnRotation() const { return spawnRotation; }

    /// Sets the aircraft down there, at rest and in one piece, whether it had crashed or not.
    void Repose(const Vec3& position, const Quat& rotation);
    void RespawnAtSpawn() { Repose(spawnPosition, spawnRotation); }

    int TickOrder() const override { return ZAVT_TickOrder::Damage; }
    void Initialize(ZAVT_Helicopter& owner) override;
    void OnFixedTick(float fixedDt) override;

private:
    friend Insider;

    void Crash(float impactSpeed);
    void SetCrashBehavioursEnabled(bool on);

    // Every step reads the state, so it comes first, beside the module's base; the settings matter only once there
    // are impacts or a crash, and the spawn pose only on a respawn.
    ZAVT_DamageState state = ZAVT_DamageState::Normal;
    float crashTimer = 0.0f;  ///< s

    Settings settings;
    Vec3 spawnPosition{0.0f};
    Quat spawnRotation = IdentityRotation;
};

}  // namespace GravenfoldGames::ZAVT
