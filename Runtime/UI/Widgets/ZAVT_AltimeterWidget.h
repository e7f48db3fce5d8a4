#pragma once

#include "Runtime/UI/Widgets/ZAVT_Readout.h"
#include "Runtime/UI/ZAVT_HUDWidget.h"

namespace GravenfoldGames::ZAVT::UI {

/// The heights above ground and above sea level as numbers, and one of them as a tape that moves down in a climb.
class ZAVT_AltimeterWidget final : public ZAVT_HUDWidget {
public:
    struct Settings {
        ZAVT_HUDVisibilityGroup group = ZAVT_HUDVisibilityGroup::Flight;
        int updateDivisor = 1;

        Ref<Label> aglDigits{};
        Ref<Label> mslDigits{};
        Ref<Label> unitLabel{};
        Ref<LayoutRect> tape{};
        float tapePixelsPerUnit = 2.0f;  ///< canvas units for each foot or metre
        bool tapeTracksMSL = false;      ///< instead of the height above ground
    };

    explicit ZAVT_AltimeterWidget(Settings authored)
        : ZAVT_HUDWidget(authored.group, authored.updateDivisor), settings(std::move(authored)) {}

private:
    friend Insider;

    void Tick(float dt) override;

    Settings settings;
    ZAVT_LastShown<int> lastAgl, lastMsl;
    ZAVT_LastShown<ZAVT_UnitSystem> lastUnit;
};

}  // namespace GravenfoldGames::ZAVT::UI
