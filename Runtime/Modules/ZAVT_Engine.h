#pragma once

#include "Runtime/Core/ZAVT_Damp.h"
#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT {

/// The turbine and its governor: Off, Starting, Running, Shutdown and round again. It gives the rotors their drive,
/// which sags a little under load at the realistic end.
class ZAVT_Engine final : public ZAVT_Module {
public:
    struct Settings {
        bool startOnAwake = true;    ///< begin at full drive, without spooling up
        Event<> onEngineStarted{};   ///< on entering Running, after the hub's event
        Event<> onEngineShutdown{};  ///< on entering Shutdown, after the hub's event
    };

    explicit ZAVT_Engine(Settings authored) : settings(std::move(authored)) {}

    ZAVT_EngineState State() const { return state; }

    /// s until the next start or stop will be accepted.
    float CooldownRemaining() const { return cooldownRemaining; }
    bool CanToggle() const { return cooldownRemaining <= 0.0f; }

    /// From Off or Shutdown. A rotor that is still turning is picked up at its present speed.
    void StartEngine();

    /// From Starting or Running.
    void StopEngine();
    void ToggleEngine();

    int TickOrder() const override { return ZAVT_TickOrder::Engine; }
    void Initialize(ZAVT_Helicopter& owner) override;
    void OnFixedTick(float fixedDt) override;

private:
    friend Insider;

    bool IsLit() const { return state == ZAVT_EngineState::Starting || state == ZAVT_EngineState::Running; }
    void SetState(ZAVT_EngineState next);
    void BeginCooldown();
    float SpoolTimeForRpm(float rpm01) const;
    void TickStarting(const ZAVT_FlightConfig& config, float fixedDt);
    void TickRunning(const ZAVT_FlightConfig& config, float fixedDt);
    void TickShutdown(const ZAVT_FlightConfig& config, float fixedDt);
    void PublishTelemetry();

    // What every step reads and writes comes first, beside the module's base that the step reads too; the settings
    // and their events are touched only on a start or a stop.
    ZAVT_EngineState state = ZAVT_EngineState::Off;
    float driveRpm01 = 0.0f;
    float torque01 = 0.0f;
    float droop01 = 0.0f;
    ZAVT_Damp::SteadyEase droopEase;
    float startTimer = 0.0f;     ///< s along the spool curve
    float shutdownTimer = 0.0f;  ///< s since the stop
    float driveRpmAtShutdown = 0.0f;
    float cooldownRemaining = 0.0f;  ///< s

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT
