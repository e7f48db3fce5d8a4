/*
 * Turns a pointer's place along the track into a value, and shows the value through the anchors of
 * the fill and the handle. The constructor only corrects the value; the parts are placed on
 * enabling and on each later set.
 */
#include "Platform/UI/Slider.h"

namespace GravenfoldGames {

Slider::Slider(Settings authored) : settings(std::move(authored)) {
    settings.value = Allowed(settings.value);
}

void Slider::SetValue(float value) {
    const float before = settings.value;
    SetValueWithoutNotice(value);
    if (settings.value != before) OnValueChanged.Raise(settings.value);
}

void Slider::SetValueWithoutNotice(float value) {
    settings.value = Allowed(value);
    PlaceParts();
}

void Slider::SetRange(float minimum, float maximum) {
    settings.minimum = minimum;
    settings.maximum = maximum;
    // Setting the value to itself applies the new range: 8 becomes 5 when 0..10 shrinks to 0..5.
    SetValue(settings.value);
}

void Slider::SetWholeNumbers(bool on) {
    settings.wholeNumbers = on;
    SetValue(settings.value);
}

void Slider::OnPointerDrag(Vec2 pixel) {
    const auto [track, toScreen] = PlacementOf(settings.track ? settings.track->Object() : Object());
    if (const std::optional<Vec2> local = toScreen.InverseTransformPoint(pixel)) {
        // On a track from -50 to 50, x = 25 is a share of 0.75, which is 7.5 in a range of 0..10.
        SetValue(Lerp(settings.minimum, settings.maximum, InverseLerp01(track.Min().x, track.Max().x, local->x)));
    }
}

float Slider::Allowed(float value) const {
    // Clamping comes last, so the range wins over rounding: with a minimum of 0.5, a value of 0.5
    // rounds to 0 and returns to 0.5.
    return Clamp(settings.wholeNumbers ? std::nearbyint(value) : value, settings.minimum, settings.maximum);
}

void Slider::PlaceParts() const {
    const auto span = [](LayoutRect* part, float from, float to) {
        if (part) part->SetAnchors({from, part->AnchorMin().y}, {to, part->AnchorMax().y});
    };
    const float share = InverseLerp01(settings.minimum, settings.maximum, settings.value);
    span(settings.fill.Get(), 0.0f, share);
    span(settings.handle.Get(), share, share);
}

}  // namespace GravenfoldGames
