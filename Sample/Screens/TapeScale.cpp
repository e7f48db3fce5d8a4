#include "Sample/Screens/TapeScale.h"

namespace GravenfoldGames::ZAVT::Sample {

void TapeScale::OnAfterFrame() {
    const int middle = RoundHalfToEven(-tape->AnchoredPosition().y / settings.rise);
    if (!lastMiddle.ChangeTo(middle)) return;

    int index = std::max(middle - static_cast<int>(settings.marks.size() / 2), 0);
    for (const auto& [rect, number] : settings.marks) {
        rect->SetAnchoredY(static_cast<float>(index) * settings.rise);
        number->SetNumber(UI::WholeNumberFormat, index * settings.step);
        ++index;
    }
}

}  // namespace GravenfoldGames::ZAVT::Sample
