#pragma once

#include "Runtime/Core/ZAVT_Helicopter.h"
#include "Runtime/Modules/ZAVT_ScriptedInput.h"

namespace GravenfoldGames::ZAVT::Sample {

/// An autopilot that flies a level circle, clockwise, for ever. It has the same three controls as a player.
class CircuitPilot final : public ZAVT_Module {
public:
    struct Settings {
        Ref<ZAVT_ScriptedInput> controls{};
        Vec3 center{0.0f, 50.0f, 0.0f};  ///< m, world, at the height of the circuit
        float radius = 100.0f;           ///< m
        float speed = 17.0f;             ///< m/s
    };

    explicit CircuitPilot(Settings authored) : settings(std::move(authored)) {}

    int TickOrder() const override { return ZAVT_TickOrder::Input - 1; }
    void OnFixedTick(float fixedDt) override;

private:
    Vec2 CyclicFor(const Vec3& acceleration) const;
    float PedalFor(const Vec3& course) const;
    float CollectiveFor(float heightError) const;

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT::Sample
