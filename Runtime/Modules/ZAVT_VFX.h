#pragma once

#include <vector>

#include "Platform/Media/ParticleEmitter.h"
#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT {

/// Switches exhaust and ground dust with the rotor, and sets off an explosion at a crash.
class ZAVT_VFX final : public ZAVT_Module {
public:
    struct Settings {
        std::vector<Ref<ParticleEmitter>> exhaust{};
        Ref<ParticleEmitter> groundDust{};
        std::shared_ptr<const ParticleEffect> crashExplosionTemplate{};
        float exhaustRpmThreshold = 0.05f;  ///< rotor speed 0..1 above which exhaust and dust are on
        float dustAltitude = 6.0f;          ///< m above ground below which there is dust
    };

    explicit ZAVT_VFX(Settings authored) : settings(std::move(authored)) {}

    void Initialize(ZAVT_Helicopter& owner) override;
    void OnFrameTick(float dt) override;

private:
    friend Insider;

    void OnModuleDestroyed() override;
    void Unsubscribe();
    void HandleCrashed(float impactSpeed);
    static void SetEmission(const Ref<ParticleEmitter>& emitter, bool on);

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT
