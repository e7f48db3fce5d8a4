/*
 * Feeds the gauge an eased torque for its fill and the raw one for its band, so the colour does
 * not wait for the easing.
 */
#include "Runtime/UI/Widgets/ZAVT_TorqueWidget.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_TorqueWidget::OnBind(ZAVT_Helicopter& heli) {
    shownTq = heli.TorquePercent();
}

void ZAVT_TorqueWidget::Tick(float dt) {
    const float torque = Heli()->TorquePercent();
    shownTq = SmoothToward(shownTq, torque, settings.displaySmoothSpeed, dt);
    ShowGauge(settings, lastBand, shownTq, BandOf(torque));
    ShowNumber(settings.digits, lastPercent, torque);
}

ZAVT_GaugeBand ZAVT_TorqueWidget::BandOf(float torque) const {
    // The limits themselves belong to the milder band: with 90 and 100, a torque of exactly 100 is
    // still Caution.
    if (torque > settings.criticalAbove) return ZAVT_GaugeBand::Critical;
    return torque > settings.cautionAbove ? ZAVT_GaugeBand::Caution : ZAVT_GaugeBand::Normal;
}

}  // namespace GravenfoldGames::ZAVT::UI
