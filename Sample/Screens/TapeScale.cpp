/*
 * Turns how far the tape has moved into the index of its first mark, placing and numbering the
 * marks afresh only when that index changes but fading them every frame, since the tape also
 * glides between marks.
 */
#include "Sample/Screens/TapeScale.h"

namespace GravenfoldGames::ZAVT::Sample {

void TapeScale::OnAfterFrame() {
    if (!tape) return;

    // With a pitch of (0, 50) and the tape at (0, -150), middle is 3, and seven marks then begin
    // at index 0.
    const float middle = -glm::dot(tape->AnchoredPosition(), settings.pitch) / LengthSquared(settings.pitch);
    int index = RoundHalfToEven(middle) - static_cast<int>(settings.marks.size() / 2);
    if (!settings.isCompass) index = std::max(index, 0);
    const bool shifted = lastFirst.ChangeTo(index);

    for (const auto& [rect, number] : settings.marks) {
        const float place = static_cast<float>(index);
        if (rect && number) {
            if (shifted) {
                rect->SetAnchoredPosition(place * settings.pitch);
                Number(*number, index * settings.step);
            }
            Fade(*number, std::abs(place - middle) * glm::length(settings.pitch));
        }
        ++index;
    }
}

void TapeScale::Number(Label& label, int reading) const {
    // The second remainder brings negative readings round: -10 becomes 350. A reading of 450
    // becomes 90, shown as E.
    if (settings.isCompass) reading = (reading % 360 + 360) % 360;
    if (settings.isCompass && reading % 90 == 0) {
        constexpr std::string_view CardinalPoints[] = {"N", "E", "S", "W"};
        label.SetText(CardinalPoints[reading / 90]);
    } else {
        label.SetNumber(UI::WholeNumberFormat, reading);
    }
}

void TapeScale::Fade(Label& label, float distance) const {
    constexpr float FadeLength = 5.0f;  // canvas units
    Color color = label.Tint();
    // With furthest at 100, a number 97 from the middle gets an alpha of 3 / 5 = 0.6.
    color.a = Clamp01(std::min(distance - settings.nearest, settings.furthest - distance) / FadeLength);
    label.SetTint(color);
}

}  // namespace GravenfoldGames::ZAVT::Sample
