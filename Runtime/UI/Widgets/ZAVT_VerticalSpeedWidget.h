#pragma once

#include "Platform/UI/Image.h"
#include "Runtime/UI/Widgets/ZAVT_Readout.h"
#include "Runtime/UI/ZAVT_HUDWidget.h"

namespace GravenfoldGames::ZAVT::UI {

/// The rate of climb as two eased bars, a number and a trend arrow.
class ZAVT_VerticalSpeedWidget final : public ZAVT_HUDWidget {
public:
    struct Settings {
        ZAVT_HUDVisibilityGroup group = ZAVT_HUDVisibilityGroup::Flight;
        int updateDivisor = 1;

        Ref<Image> climbFill{};
        Ref<Image> descentFill{};
        Ref<Label> digits{};  ///< signed, unless there is an arrow to give the direction
        Ref<Label> unitLabel{};
        Ref<Image> arrowIcon{};         ///< drawn pointing up
        float fullScaleMS = 10.0f;      ///< m/s that fill a bar
        int displayQuantize = 1;        ///< the number is a multiple of this
        float levelDeadbandMS = 0.15f;  ///< m/s either way that count as level flight
        bool colorByTrend = true;       ///< tints the number and the arrow
        Color climbColor{0.247f, 0.823f, 0.494f, 1.0f};
        Color descentColor{1.0f, 0.76f, 0.302f, 1.0f};
        Color levelColor{0.604f, 0.639f, 0.678f, 1.0f};
        float displaySmoothSpeed = 4.0f;  ///< bars per second; 0 shows the raw value
    };

    explicit ZAVT_VerticalSpeedWidget(Settings authored)
        : ZAVT_HUDWidget(authored.group, authored.updateDivisor), settings(std::move(authored)) {}

private:
    friend Insider;

    enum class Trend { Descent, Level, Climb };

    void OnBind(ZAVT_Helicopter& heli) override;
    void Tick(float dt) override;

    float NeedleFor(float rate) const { return ClampSigned(rate / settings.fullScaleMS); }
    Trend TrendOf(float rate) const;
    void ShowRate(float rate);
    void ShowTrend(Trend trend) const;

    Settings settings;
    float shownSignedNorm = 0.0f;  ///< the eased needle, -1..1
    ZAVT_LastShown<int> lastValue;
    ZAVT_LastShown<Trend> lastTrend;
    ZAVT_LastShown<ZAVT_UnitSystem> lastUnit;
};

}  // namespace GravenfoldGames::ZAVT::UI
