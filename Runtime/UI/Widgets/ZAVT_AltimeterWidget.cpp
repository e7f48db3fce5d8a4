/*
 * Converts both heights to the HUD's units before anything is shown, so numbers and tape share one
 * scale.
 */
#include "Runtime/UI/Widgets/ZAVT_AltimeterWidget.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_AltimeterWidget::Tick(float) {
    const float agl = ZAVT_UnitConvert::Altitude(Heli()->AltitudeAGL(), Units());
    const float msl = ZAVT_UnitConvert::Altitude(Heli()->AltitudeMSL(), Units());
    ShowNumber(settings.aglDigits, lastAgl, agl);
    ShowNumber(settings.mslDigits, lastMsl, msl);
    ShowUnit(settings.unitLabel, lastUnit, Units(), ZAVT_UnitConvert::AltitudeLabel);
    // Negated to sink in a climb: 150 feet at 2 canvas units each give -300.
    if (settings.tape) settings.tape->SetAnchoredY(-(settings.tapeTracksMSL ? msl : agl) * settings.tapePixelsPerUnit);
}

}  // namespace GravenfoldGames::ZAVT::UI
