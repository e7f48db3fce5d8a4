#pragma once

#include "Runtime/Core/ZAVT_Module.h"

namespace GravenfoldGames::ZAVT {

/// Flies the aircraft from code, in place of a pilot. The commands reach the hub, clamped to -1..1, in each physics
/// step.
class ZAVT_ScriptedInput final : public ZAVT_Module {
public:
    float CommandCollective() const { return commandCollective; }
    void SetCommandCollective(float lever) { commandCollective = lever; }

    /// Positive turns the nose right.
    float CommandPedal() const { return commandPedal; }
    void SetCommandPedal(float pedal) { commandPedal = pedal; }

    /// Positive x rolls right, positive y lowers the nose.
    Vec2 CommandCyclic() const { return commandCyclic; }
    void SetCommandCyclic(Vec2 stick) { commandCyclic = stick; }

    int TickOrder() const override { return ZAVT_TickOrder::Input; }
    void OnFixedTick(float fixedDt) override;

private:
    float commandCollective = 0.0f;
    float commandPedal = 0.0f;
    Vec2 commandCyclic{0.0f};
};

}  // namespace GravenfoldGames::ZAVT
