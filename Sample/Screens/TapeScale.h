#pragma once

#include <vector>

#include "Platform/UI/Label.h"
#include "Runtime/UI/Widgets/ZAVT_Readout.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Makes an endless scale of a few marks. As a widget moves the tape on this object, they are renumbered and moved to
/// stay around its middle. The scale begins at zero.
class TapeScale final : public Component {
public:
    static constexpr int ExecutionOrder = 1;  // after the HUD has moved the tape

    struct Mark {
        Ref<LayoutRect> rect{};  ///< a direct child, anchored at the tape's middle
        Ref<Label> number{};
    };

    struct Settings {
        std::vector<Mark> marks{};  ///< an odd number, enough to span the window
        int step = 10;              ///< of the reading, from one mark to the next
        float rise = 40.0f;         ///< canvas units from one mark up to the next; negative if they count downward
    };

    explicit TapeScale(Settings authored) : settings(std::move(authored)) {}

private:
    void OnCreate() override { tape = Object().Find<LayoutRect>(); }
    void OnAfterFrame() override;

    Settings settings;
    Ref<LayoutRect> tape;
    UI::ZAVT_LastShown<int> lastMiddle;
};

}  // namespace GravenfoldGames::ZAVT::Sample
