/*
 * Slides and turns one card by pitch and roll: at 4 units a degree, 10 degrees nose up give -40,
 * and 50 reach the limit of 200.
 */
#include "Runtime/UI/Widgets/ZAVT_ArtificialHorizonWidget.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_ArtificialHorizonWidget::Tick(float) {
    if (!settings.horizonCard) return;

    const float offset = -Heli()->PitchAngle() * settings.pixelsPerPitchDegree;
    settings.horizonCard->SetAnchoredY(Clamp(offset, -settings.maxPitchOffset, settings.maxPitchOffset));
    settings.horizonCard->Object().SetLocalRotation(Euler(0.0f, 0.0f, Heli()->RollAngle()));
}

}  // namespace GravenfoldGames::ZAVT::UI
