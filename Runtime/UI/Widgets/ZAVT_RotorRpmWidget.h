#pragma once

#include "Runtime/UI/Widgets/ZAVT_Gauge.h"
#include "Runtime/UI/ZAVT_HUDWidget.h"

namespace GravenfoldGames::ZAVT::UI {

/// The rotor's speed in percent of governed speed. The fill is eased; the number and the colour band are not.
class ZAVT_RotorRpmWidget final : public ZAVT_HUDWidget {
public:
    struct Settings {
        ZAVT_HUDVisibilityGroup group = ZAVT_HUDVisibilityGroup::Flight;
        int updateDivisor = 1;

        Ref<Image> gaugeFill{};
        Ref<Label> digits{};
        float fillAtZero = 0.0f;    ///< fill amount at 0 %
        float fillAtFull = 1.0f;    ///< fill amount at `displayMax`
        float displayMax = 120.0f;  ///< %
        bool colorByValue = true;   ///< tints the fill by band
        Color normalColor{0.247f, 0.823f, 0.494f, 1.0f};
        Color cautionColor{1.0f, 0.76f, 0.302f, 1.0f};
        Color criticalColor{1.0f, 0.353f, 0.302f, 1.0f};

        // %. The reading never passes 100, so the high limits act only if they are set below that
        float cautionLow = 96.0f;
        float cautionHigh = 103.0f;
        float criticalLow = 92.0f;
        float criticalHigh = 105.0f;

        float displaySmoothSpeed = 120.0f;  ///< % per second; 0 shows the raw value
    };

    explicit ZAVT_RotorRpmWidget(Settings authored)
        : ZAVT_HUDWidget(authored.group, authored.updateDivisor), settings(std::move(authored)) {}

private:
    friend Insider;

    void OnBind(ZAVT_Helicopter& heli) override;
    void Tick(float dt) override;
    ZAVT_GaugeBand BandOf(float percent) const;

    Settings settings;
    float shownPct = 0.0f;
    ZAVT_LastShown<int> lastPercent;
    ZAVT_LastShown<ZAVT_GaugeBand> lastBand;
};

}  // namespace GravenfoldGames::ZAVT::UI
