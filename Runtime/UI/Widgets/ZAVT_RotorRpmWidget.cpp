/*
 * Reads the rotor speed once per tick and splits it into an eased value for the fill and a raw one
 * for number and band.
 */
#include "Runtime/UI/Widgets/ZAVT_RotorRpmWidget.h"

namespace GravenfoldGames::ZAVT::UI {

namespace {

float RotorPercentOf(const ZAVT_Helicopter& heli) {
    return Clamp01(heli.RotorRPMNormalized()) * 100.0f;
}

}  // namespace

void ZAVT_RotorRpmWidget::OnBind(ZAVT_Helicopter& heli) {
    // The fill starts at the true speed and does not climb from zero.
    shownPct = RotorPercentOf(heli);
}

void ZAVT_RotorRpmWidget::Tick(float dt) {
    const float percent = RotorPercentOf(*Heli());
    shownPct = SmoothToward(shownPct, percent, settings.displaySmoothSpeed, dt);
    ShowGauge(settings, lastBand, shownPct, BandOf(percent));
    ShowNumber(settings.digits, lastPercent, percent);
}

ZAVT_GaugeBand ZAVT_RotorRpmWidget::BandOf(float percent) const {
    // Critical goes first, since its values can pass the caution test too: 90 is below both 92 and
    // 96.
    if (percent > settings.criticalHigh || percent < settings.criticalLow) return ZAVT_GaugeBand::Critical;
    if (percent > settings.cautionHigh || percent < settings.cautionLow) return ZAVT_GaugeBand::Caution;
    return ZAVT_GaugeBand::Normal;
}

}  // namespace GravenfoldGames::ZAVT::UI
