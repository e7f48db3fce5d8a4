#pragma once

#include "Platform/UI/Image.h"
#include "Runtime/UI/ZAVT_HUDWidget.h"

namespace GravenfoldGames::ZAVT::UI {

/// The pilot's commands as the hub holds them: a dot for the cyclic, a bar for the collective and two for the pedals.
class ZAVT_InputVisualizerWidget final : public ZAVT_HUDWidget {
public:
    struct Settings {
        ZAVT_HUDVisibilityGroup group = ZAVT_HUDVisibilityGroup::Flight;
        int updateDivisor = 1;

        Ref<LayoutRect> cyclicDot{};  ///< anchored and pivoted at the centre of the area
        Ref<LayoutRect> cyclicArea{};
        float cyclicTravel = 0.9f;  ///< share of the way to the area's edge at full deflection
        bool invertCyclicX = false;
        bool invertCyclicY = false;  ///< without it a forward stick moves the dot up
        Ref<Image> collectiveFill{};
        Ref<Image> pedalFillRight{};
        Ref<Image> pedalFillLeft{};
        float displaySmoothSpeed = 12.0f;  ///< per second, on the -1..1 commands; 0 shows them raw
    };

    explicit ZAVT_InputVisualizerWidget(Settings authored)
        : ZAVT_HUDWidget(authored.group, authored.updateDivisor), settings(std::move(authored)) {}

private:
    friend Insider;

    void OnBind(ZAVT_Helicopter& heli) override;
    void Tick(float dt) override;
    void PlaceDot() const;

    Settings settings;
    Vec2 shownCyclic{0.0f};
    float shownCollective = 0.0f;
    float shownPedal = 0.0f;
};

}  // namespace GravenfoldGames::ZAVT::UI
