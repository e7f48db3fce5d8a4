/*
 * Keeps the engine state last received from the hub and draws lamp, word and ring from it.
 * HandleStateChanged does the drawing, called by the event and once by OnBind. Tick adds just the
 * ring's fill, which changes without an event.
 */
#include "Runtime/UI/Widgets/ZAVT_EngineStateWidget.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_EngineStateWidget::OnBind(ZAVT_Helicopter& heli) {
    heli.OnEngineStateChanged.Subscribe(*this, &ZAVT_EngineStateWidget::HandleStateChanged);
    // An engine that starts with the scene has announced it before the HUD could listen.
    HandleStateChanged(heli.EngineState());
}

void ZAVT_EngineStateWidget::OnUnbind(ZAVT_Helicopter& heli) {
    heli.OnEngineStateChanged.Unsubscribe(*this);
}

void ZAVT_EngineStateWidget::Tick(float) {
    // Tests the stored state, the same one that decided whether the ring is active.
    if (state == ZAVT_EngineState::Starting && settings.spoolRing) {
        settings.spoolRing->SetFillAmount(Heli()->EngineRpm01Command());
    }
}

void ZAVT_EngineStateWidget::HandleStateChanged(ZAVT_EngineState newState) {
    state = newState;
    const Color color = ColorFor(state);
    if (settings.lamp) settings.lamp->SetTint(color);
    if (settings.label) {
        settings.label->SetText(LabelFor(state));
        if (settings.colorLabel) settings.label->SetTint(color);
    }
    // Switches the ring's whole object, so a lamp or label placed beneath it would vanish too.
    if (settings.spoolRing) settings.spoolRing->Object().SetActive(state == ZAVT_EngineState::Starting);
}

Color ZAVT_EngineStateWidget::ColorFor(ZAVT_EngineState shown) const {
    switch (shown) {
        case ZAVT_EngineState::Starting: return settings.startingColor;
        case ZAVT_EngineState::Running: return settings.runningColor;
        case ZAVT_EngineState::Shutdown: return settings.shutdownColor;
        // Takes Off and any state without a case of its own, as LabelFor does, so colour and word
        // stay matched.
        default: return settings.offColor;
    }
}

std::string_view ZAVT_EngineStateWidget::LabelFor(ZAVT_EngineState shown) {
    switch (shown) {
        case ZAVT_EngineState::Starting: return "START";
        case ZAVT_EngineState::Running: return "RUN";
        case ZAVT_EngineState::Shutdown: return "STOP";
        default: return "OFF";
    }
}

}  // namespace GravenfoldGames::ZAVT::UI
