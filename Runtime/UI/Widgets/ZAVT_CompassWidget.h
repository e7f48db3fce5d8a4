#pragma once

#include "Runtime/UI/Widgets/ZAVT_Readout.h"
#include "Runtime/UI/ZAVT_HUDWidget.h"

namespace GravenfoldGames::ZAVT::UI {

/// The heading in three digits, and a strip that slides left in a right turn.
class ZAVT_CompassWidget final : public ZAVT_HUDWidget {
public:
    struct Settings {
        ZAVT_HUDVisibilityGroup group = ZAVT_HUDVisibilityGroup::Flight;
        int updateDivisor = 1;

        Ref<LayoutRect> tape{};  ///< north at its pivot; it jumps by one turn as the heading passes south
        Ref<Label> digits{};
        float pixelsPer360 = 1080.0f;  ///< canvas units for a full turn
    };

    explicit ZAVT_CompassWidget(Settings authored)
        : ZAVT_HUDWidget(authored.group, authored.updateDivisor), settings(std::move(authored)) {}

private:
    friend Insider;

    void Tick(float dt) override;

    Settings settings;
    ZAVT_LastShown<int> lastHeading;
};

}  // namespace GravenfoldGames::ZAVT::UI
