#pragma once

#include "Runtime/UI/Widgets/ZAVT_Gauge.h"
#include "Runtime/UI/ZAVT_HUDWidget.h"

namespace GravenfoldGames::ZAVT::UI {

/// The engine's torque in percent. The fill is eased; the number and the colour band are not.
class ZAVT_TorqueWidget final : public ZAVT_HUDWidget {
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
        float cautionAbove = 90.0f;         ///< %
        float criticalAbove = 100.0f;       ///< %
        float displaySmoothSpeed = 150.0f;  ///< % per second; 0 shows the raw value
    };

    explicit ZAVT_TorqueWidget(Settings authored)
        : ZAVT_HUDWidget(authored.group, authored.updateDivisor), settings(std::move(authored)) {}

private:
    friend Insider;

    void OnBind(ZAVT_Helicopter& heli) override;
    void Tick(float dt) override;
    ZAVT_GaugeBand BandOf(float torque) const;

    Settings settings;
    float shownTq = 0.0f;
    ZAVT_LastShown<int> lastPercent;
    ZAVT_LastShown<ZAVT_GaugeBand> lastBand;
};

}  // namespace GravenfoldGames::ZAVT::UI
