#pragma once

#include <limits>
#include <vector>

#include "Platform/UI/Label.h"
#include "Runtime/UI/Widgets/ZAVT_Readout.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Makes an endless scale of a few marks. As a widget moves the tape on this object, they are moved and renumbered to
/// stay around the middle of its window. A number fades out rather than be cut off by the window or by the readout.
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
        Vec2 pitch{0.0f, 1.0f};     ///< canvas units from one mark to the next higher one
        bool isCompass = false;     ///< goes round and names the cardinal points; any other scale begins at zero

        // A number shows between these distances from the middle, in canvas units.
        float nearest = -std::numeric_limits<float>::infinity();
        float furthest = 100.0f;
    };

    explicit TapeScale(Settings authored) : settings(std::move(authored)) {}

private:
    void OnCreate() override { tape = Object().Find<LayoutRect>(); }
    void OnAfterFrame() override;

    void Number(Label& label, int reading) const;
    void Fade(Label& label, float distance) const;

    Settings settings;
    Ref<LayoutRect> tape;
    UI::ZAVT_LastShown<int> lastFirst;
};

}  // namespace GravenfoldGames::ZAVT::Sample
