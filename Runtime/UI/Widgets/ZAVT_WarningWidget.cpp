/*
 * Runs a blink counter while the warning holds, and resets counter and lamp once it ends or a
 * helicopter is bound.
 */
#include "Runtime/UI/Widgets/ZAVT_WarningWidget.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_WarningWidget::Tick(float dt) {
    if (!settings.lowRpmLamp) return;

    if (IsLowRotorRpm()) {
        blinkTime += settings.blinkHz * dt;
        // The lamp is lit in the first half of each count of two: at 5 changes per second, 0.2 s
        // on and 0.2 s off.
        SetLamp(std::fmod(blinkTime, 2.0f) < 1.0f);
    } else {
        StopBlinking();
    }
}

bool ZAVT_WarningWidget::IsLowRotorRpm() const {
    return Heli()->EngineState() == ZAVT_EngineState::Running &&
           Heli()->RotorRPMNormalized() < settings.lowRpmThreshold;
}

void ZAVT_WarningWidget::StopBlinking() {
    blinkTime = 0.0f;
    SetLamp(false);
}

void ZAVT_WarningWidget::SetLamp(bool on) {
    if (on == lampShown) return;
    lampShown = on;
    if (settings.lowRpmLamp) settings.lowRpmLamp->SetActive(on);
}

}  // namespace GravenfoldGames::ZAVT::UI
