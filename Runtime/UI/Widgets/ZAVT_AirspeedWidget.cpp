/*
 * Converts the airspeed once, so that number and tape agree: 60 knots at 2 canvas units each put
 * the tape at 120.
 */
#include "Runtime/UI/Widgets/ZAVT_AirspeedWidget.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_AirspeedWidget::Tick(float) {
    const float speed = ZAVT_UnitConvert::Speed(Heli()->Airspeed(), Units());
    ShowNumber(settings.digits, lastSpeed, speed);
    ShowUnit(settings.unitLabel, lastUnit, Units(), ZAVT_UnitConvert::SpeedLabel);
    if (settings.tape) settings.tape->SetAnchoredY(speed * settings.tapePixelsPerUnit);
}

}  // namespace GravenfoldGames::ZAVT::UI
