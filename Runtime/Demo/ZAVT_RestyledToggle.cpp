/*
 * Mirrors the toggle's value in the knob's position, the knob's tint and the track's visibility,
 * and listens for changes only while enabled.
 */
#include "Runtime/Demo/ZAVT_RestyledToggle.h"

namespace GravenfoldGames::ZAVT::Demo {

void ZAVT_RestyledToggle::OnEdit() {
    toggle = Object().Find<Toggle>();
    if (toggle) UpdateVisuals(toggle->IsOn());
}

void ZAVT_RestyledToggle::OnEnable() {
    if (!toggle) return;
    toggle->OnValueChanged.Subscribe(*this, &ZAVT_RestyledToggle::UpdateVisuals);
    // Changes made while this was disabled did not reach it, so the look is brought up to date
    // here.
    UpdateVisuals(toggle->IsOn());
}

void ZAVT_RestyledToggle::OnDisable() {
    if (toggle) toggle->OnValueChanged.Unsubscribe(*this);
}

void ZAVT_RestyledToggle::UpdateVisuals(bool isOn) {
    if (settings.knobTransform) settings.knobTransform->SetAnchoredX(isOn ? settings.onX : settings.offX);
    if (settings.knobImage) settings.knobImage->SetTint(isOn ? ColorOn : ColorOff);
    if (settings.activeTrackImage) settings.activeTrackImage->Object().SetActive(isOn);
}

}  // namespace GravenfoldGames::ZAVT::Demo
