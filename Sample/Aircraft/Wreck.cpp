#include "Sample/Aircraft/Wreck.h"

namespace GravenfoldGames::ZAVT::Sample {

void Wreck::OnCreate() {
    if (!settings.hub) return;
    settings.hub->OnCrashed.Subscribe(*this, [this](float) { Crashed(); });
    settings.hub->OnRespawned.Subscribe(*this, &Wreck::Respawned);
}

void Wreck::Crashed() {
    wrecked = true;
    engineToRenew = false;
    if (settings.engine) settings.engine->StopEngine();

    // The pilot's input module stays enabled, for it must still hear the restart key.
    pilot = settings.hub->Object().Find<ZAVT_InputManager>();
    if (pilot && !deadControls) deadControls = pilot->AcquireLock(*this, ZAVT_InputChannel::Flight);
}

void Wreck::Respawned() {
    if (pilot && deadControls) pilot->ReleaseLock(deadControls);
    deadControls.reset();
    engineToRenew = std::exchange(wrecked, false);
}

void Wreck::OnPhysicsStep() {
    if (!settings.hub || !settings.engine) return;

    // A stop that came within the engine's cooldown is refused, so it is asked for until it is taken.
    if (wrecked && settings.engine->State() != ZAVT_EngineState::Shutdown &&
        settings.engine->State() != ZAVT_EngineState::Off) {
        settings.engine->StopEngine();
    }

    RenewEngineIfDue();
}

void Wreck::RenewEngineIfDue() {
    // Registering the engine anew sets it up as the world's start did. Here, outside the aircraft's own steps, the hub
    // takes the change at once; after a restart between steps, that is before the HUD shows the frame.
    if (settings.hub && settings.engine && std::exchange(engineToRenew, false)) {
        settings.hub->UnregisterModule(settings.engine);
        settings.hub->RegisterModule(settings.engine);
    }
}

}  // namespace GravenfoldGames::ZAVT::Sample
