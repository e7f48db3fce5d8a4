#pragma once

#include "Runtime/UI/Widgets/ZAVT_Readout.h"
#include "Runtime/UI/ZAVT_HUDWidget.h"

namespace GravenfoldGames::ZAVT::UI {

/// The airspeed as a number, and as a tape that moves up as the speed rises.
class ZAVT_AirspeedWidget final : public ZAVT_HUDWidget {
public:
    struct Settings {
        ZAVT_HUDVisibilityGroup group = ZAVT_HUDVisibilityGroup::Flight;
        int updateDivisor = 1;

        Ref<Label> digits{};
        Ref<Label> unitLabel{};
        Ref<LayoutRect> tape{};
        float tapePixelsPerUnit = 2.0f;  ///< canvas units for each knot or km/h
    };

    explicit ZAVT_AirspeedWidget(Settings authored)
        : ZAVT_HUDWidget(authored.group, authored.updateDivisor), settings(std::move(authored)) {}

private:
    friend Insider;

    void Tick(float dt) override;

    Settings settings;
    ZAVT_LastShown<int> lastSpeed;
    ZAVT_LastShown<ZAVT_UnitSystem> lastUnit;
};

}  // namespace GravenfoldGames::ZAVT::UI
