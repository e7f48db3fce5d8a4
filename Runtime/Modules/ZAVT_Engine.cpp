#include "Runtime/Modules/ZAVT_Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT {

using enum ZAVT_EngineState;

namespace {

/// How much of a duration has passed. One of 0 or less is over at once.
float Progress01(float timer, float duration) {
    return duration > 0.0f ? Clamp01(timer / duration) : 1.0f;
}

/// Within a millionth of the larger of the two, or next to nothing apart near zero.
bool ApproximatelyEqual(float a, float b) {
    constexpr float Tiny = 8.0f * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Tiny);
}

}  // namespace

void ZAVT_Engine::Initialize(ZAVT_Helicopter& owner) {
    ZAVT_Module::Initialize(owner);
    if (settings.startOnAwake) {
        SetState(Running);
        torque01 = droop01 = 0.0f;
        driveRpm01 = 1.0f;
    } else {
        // Torque and droop keep their values until the next step, so a module registered again shows its last ones.
        SetState(Off);
        driveRpm01 = 0.0f;
    }
    PublishTelemetry();
}

void ZAVT_Engine::StartEngine() {
    if (!Helicopter() || !CanToggle() || IsLit()) return;
    BeginCooldown();
    startTimer = SpoolTimeForRpm(driveRpm01);
    SetState(Starting);
}

void ZAVT_Engine::StopEngine() {
    if (!Helicopter() || !CanToggle() || !IsLit()) return;
    BeginCooldown();
    shutdownTimer = 0.0f;
    driveRpmAtShutdown = driveRpm01;
    SetState(Shutdown);
}

void ZAVT_Engine::ToggleEngine() {
    IsLit() ? StopEngine() : StartEngine();
}

void ZAVT_Engine::SetState(ZAVT_EngineState next) {
    if (next == state && next == Helicopter()->EngineState()) return;
    state = next;
    Helicopter()->RaiseEngineStateChanged(next);

    if (next == Shutdown) settings.onEngineShutdown.Raise();
    if (next == Running) settings.onEngineStarted.Raise();
}

void ZAVT_Engine::BeginCooldown() {
    const ZAVT_FlightConfig* config = Helicopter()->FlightConfig().get();
    cooldownRemaining = config ? std::max(config->StartStopCooldown(), 0.0f) : 0.0f;
}

float ZAVT_Engine::SpoolTimeForRpm(float rpm01) const {
    constexpr int Samples = 32;
    const ZAVT_FlightConfig* config = Helicopter()->FlightConfig().get();
    if (!config || rpm01 <= 0.0f || config->StartupDuration() <= 0.0f) return 0.0f;
    if (rpm01 >= 1.0f) return config->StartupDuration();

    // The spool is taken as straight between its samples. Where it starts above the drive and falls, the line through
    // its first two samples is followed on until it meets the drive, though never past the end of the spool.
    const Curve& spool = config->SpoolCurve();
    float previousTime = 0.0f;
    float previous = spool.Evaluate(previousTime);
    for (int i = 1; i <= Samples; ++i) {
        const float time = static_cast<float>(i) / Samples;
        const float value = spool.Evaluate(time);
        if (value >= rpm01) {
            const float share = ApproximatelyEqual(value, previous) ? 0.0f : (rpm01 - previous) / (value - previous);
            return config->StartupDuration() * Clamp01(Lerp(previousTime, time, share));
        }
        previous = value;
        previousTime = time;
    }
    return config->StartupDuration();
}

void ZAVT_Engine::OnFixedTick(float fixedDt) {
    const ZAVT_FlightConfig* config = Helicopter()->FlightConfig().get();
    if (!config) return;

    cooldownRemaining = std::max(cooldownRemaining - fixedDt, 0.0f);
    switch (state) {
        case Off: torque01 = droop01 = driveRpm01 = 0.0f; break;
        case Starting: TickStarting(*config, fixedDt); break;
        case Running: TickRunning(*config, fixedDt); break;
        case Shutdown: TickShutdown(*config, fixedDt); break;
    }
    PublishTelemetry();
}

void ZAVT_Engine::TickStarting(const ZAVT_FlightConfig& config, float fixedDt) {
    startTimer += fixedDt;
    const float progress01 = Progress01(startTimer, config.StartupDuration());
    driveRpm01 = torque01 = config.SpoolCurve().Evaluate(progress01);
    droop01 = 0.0f;
    if (progress01 < 1.0f) return;

    driveRpm01 = 1.0f;
    SetState(Running);
}

void ZAVT_Engine::TickRunning(const ZAVT_FlightConfig& config, float fixedDt) {
    const float load01 = Clamp01((Helicopter()->Collective() + 1.0f) * 0.5f);
    const float settledDroop01 = load01 * config.MaxRpmDroop01() * config.DroopScale();
    droop01 = droopEase.Step(droop01, settledDroop01, config.EffectiveGovernorResponse(), fixedDt);
    torque01 = load01;
    driveRpm01 = 1.0f - droop01;
}

void ZAVT_Engine::TickShutdown(const ZAVT_FlightConfig& config, float fixedDt) {
    shutdownTimer += fixedDt;
    const float spunDown01 = Progress01(shutdownTimer, config.RotorSpinDownDuration());

    // The torque falls from the drive at the stop and not from the load, so a stop first kicks it upward.
    torque01 = Lerp(driveRpmAtShutdown, 0.0f, Progress01(shutdownTimer, config.ShutdownDuration()));
    driveRpm01 = Lerp(driveRpmAtShutdown, 0.0f, spunDown01);
    droop01 = 0.0f;
    if (spunDown01 < 1.0f) return;

    driveRpm01 = torque01 = 0.0f;
    SetState(Off);
}

void ZAVT_Engine::PublishTelemetry() {
    Helicopter()->drive = {.rpm01Command = driveRpm01, .torquePercent = torque01 * 100.0f, .governorDroop = droop01};
}

}  // namespace GravenfoldGames::ZAVT
