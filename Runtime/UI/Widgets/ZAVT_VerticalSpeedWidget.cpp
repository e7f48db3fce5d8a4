/*
 * Takes one rate in m/s per tick and shows it in separate ways. The bars follow an eased share of
 * full scale, and the number follows the raw rate in the HUD's units. The trend is judged in m/s,
 * so its deadband is the same in either unit system.
 */
#include "Runtime/UI/Widgets/ZAVT_VerticalSpeedWidget.h"

#include "Runtime/UI/Widgets/ZAVT_Gauge.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_VerticalSpeedWidget::OnBind(ZAVT_Helicopter& heli) {
    shownSignedNorm = NeedleFor(heli.VerticalSpeed());
}

void ZAVT_VerticalSpeedWidget::Tick(float dt) {
    const float rate = Heli()->VerticalSpeed();
    shownSignedNorm = SmoothToward(shownSignedNorm, NeedleFor(rate), settings.displaySmoothSpeed, dt);
    ShowOnOpposedBars(settings.climbFill, settings.descentFill, shownSignedNorm);

    ShowRate(rate);
    // Arrow and colours are written only when the trend changes, starting with the first tick.
    if (const Trend trend = TrendOf(rate); lastTrend.ChangeTo(trend)) ShowTrend(trend);
    ShowUnit(settings.unitLabel, lastUnit, Units(), ZAVT_UnitConvert::VerticalSpeedLabel);
}

ZAVT_VerticalSpeedWidget::Trend ZAVT_VerticalSpeedWidget::TrendOf(float rate) const {
    if (rate > settings.levelDeadbandMS) return Trend::Climb;
    // Both edges of the deadband count as level: at 0.15, a rate of exactly -0.15 is no descent.
    return rate < -settings.levelDeadbandMS ? Trend::Descent : Trend::Level;
}

void ZAVT_VerticalSpeedWidget::ShowRate(float rate) {
    const float converted = ZAVT_UnitConvert::VerticalSpeed(rate, Units());
    // With an arrow to give the direction, the number drops its sign.
    const float reading = settings.arrowIcon ? std::abs(converted) : converted;
    const float step = static_cast<float>(settings.displayQuantize);
    // Rounds to the nearest multiple: with a step of 50, a reading of 130 is 2.6 steps, becomes 3,
    // and shows 150.
    ShowNumber(settings.digits, lastValue, step * std::nearbyint(reading / step));
}

void ZAVT_VerticalSpeedWidget::ShowTrend(Trend trend) const {
    Image* arrow = settings.arrowIcon.Get();
    if (arrow) {
        // In level flight the arrow is hidden and keeps its last rotation, which the next climb or
        // descent sets anew.
        arrow->SetEnabled(trend != Trend::Level);
        if (trend == Trend::Climb) arrow->Object().SetLocalRotation(IdentityRotation);
        if (trend == Trend::Descent) arrow->Object().SetLocalRotation(Euler(0.0f, 0.0f, 180.0f));
    }
    if (!settings.colorByTrend) return;

    const Color color = trend == Trend::Climb     ? settings.climbColor
                        : trend == Trend::Descent ? settings.descentColor
                                                  : settings.levelColor;
    if (settings.digits) settings.digits->SetTint(color);
    if (arrow) arrow->SetTint(color);
}

}  // namespace GravenfoldGames::ZAVT::UI
