/*
 * Wraps the heading twice, once as a centred tape offset and once as a whole number of degrees.
 */
#include "Runtime/UI/Widgets/ZAVT_CompassWidget.h"

namespace GravenfoldGames::ZAVT::UI {

namespace {

constexpr float FullTurnDeg = 360.0f;
constexpr std::string_view HeadingFormat = "{0:000}";

float Wrap(float value, float period) {
    return Clamp(value - std::floor(value / period) * period, 0.0f, period);
}

}  // namespace

void ZAVT_CompassWidget::Tick(float) {
    const float heading = Heli()->Heading();
    const float period = settings.pixelsPer360;
    if (settings.tape && period > 0.0f) {
        const float half = period * 0.5f;
        // Half a period is added before the wrap and taken off after it, which centres the range:
        // with 1080 units, heading 90 gives -270 and heading 270 gives 270.
        settings.tape->SetAnchoredX(Wrap(half - heading / FullTurnDeg * period, period) - half);
    }

    // Rounded before it is wrapped, so that 359.6 reads 000 and not 360.
    ShowNumber(settings.digits, lastHeading, Wrap(std::nearbyint(heading), FullTurnDeg), HeadingFormat);
}

}  // namespace GravenfoldGames::ZAVT::UI
