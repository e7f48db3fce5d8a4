#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "Platform/UI/Label.h"
#include "Runtime/UI/ZAVT_UnitConvert.h"

namespace GravenfoldGames::ZAVT::UI {

/// What a widget last showed, so that it writes an element only when that changes.
template <class T>
class ZAVT_LastShown {
public:
    /// Remembers the value, and answers whether it is news. The first one always is.
    bool ChangeTo(T value) { return std::exchange(last, value) != value; }

private:
    std::optional<T> last;
};

inline constexpr std::string_view WholeNumberFormat = "{0:0}";

/// Shows a value rounded to a whole number, halves going to the even neighbour.
inline void ShowNumber(const Ref<Label>& label, ZAVT_LastShown<int>& last, float value,
                       std::string_view format = WholeNumberFormat) {
    const int number = RoundHalfToEven(value);
    if (last.ChangeTo(number) && label) label->SetNumber(format, number);
}

inline void ShowUnit(const Ref<Label>& label, ZAVT_LastShown<ZAVT_UnitSystem>& last, ZAVT_UnitSystem units,
                     std::string_view (*nameOf)(ZAVT_UnitSystem)) {
    if (last.ChangeTo(units) && label) label->SetText(nameOf(units));
}

}  // namespace GravenfoldGames::ZAVT::UI
