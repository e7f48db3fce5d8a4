/*
 * Eases clamped copies of the hub's commands toward their current values, then places the dot and
 * fills the bars from those copies.
 */
#include "Runtime/UI/Widgets/ZAVT_InputVisualizerWidget.h"

#include "Runtime/UI/Widgets/ZAVT_Gauge.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_InputVisualizerWidget::OnBind(ZAVT_Helicopter& heli) {
    // Starts at the current commands, so the display does not sweep in from the centre after
    // binding.
    shownCyclic = ClampSigned(heli.Cyclic());
    shownCollective = ClampSigned(heli.Collective());
    shownPedal = ClampSigned(heli.Pedal());
}

void ZAVT_InputVisualizerWidget::Tick(float dt) {
    const auto ease = [&](float& shown, float command) {
        shown = SmoothToward(shown, ClampSigned(command), settings.displaySmoothSpeed, dt);
    };
    ease(shownCyclic.x, Heli()->Cyclic().x);
    ease(shownCyclic.y, Heli()->Cyclic().y);
    ease(shownCollective, Heli()->Collective());
    ease(shownPedal, Heli()->Pedal());

    PlaceDot();
    // Maps -1..1 to a fill of 0..1, so a centred lever shows half a bar.
    if (settings.collectiveFill) settings.collectiveFill->SetFillAmount((shownCollective + 1.0f) * 0.5f);
    ShowOnOpposedBars(settings.pedalFillRight, settings.pedalFillLeft, shownPedal);
}

void ZAVT_InputVisualizerWidget::PlaceDot() const {
    if (!settings.cyclicDot || !settings.cyclicArea) return;

    const Vec2 sense(settings.invertCyclicX ? -1.0f : 1.0f, settings.invertCyclicY ? -1.0f : 1.0f);
    const Vec2 size = settings.cyclicArea->Bounds().Size();
    // Halved because the dot starts from the centre: in an area 200 wide with a travel of 0.9,
    // full deflection moves it by 90.
    settings.cyclicDot->SetAnchoredPosition(size * shownCyclic * sense * settings.cyclicTravel * 0.5f);
}

}  // namespace GravenfoldGames::ZAVT::UI
