#pragma once

#include "Platform/UI/LayoutRect.h"
#include "Runtime/UI/ZAVT_HUDWidget.h"

namespace GravenfoldGames::ZAVT::UI {

/// A card that moves as the real horizon seems to: down as the nose rises, and counter-clockwise in a right bank.
class ZAVT_ArtificialHorizonWidget final : public ZAVT_HUDWidget {
public:
    struct Settings {
        ZAVT_HUDVisibilityGroup group = ZAVT_HUDVisibilityGroup::Flight;
        int updateDivisor = 1;

        Ref<LayoutRect> horizonCard{};      ///< meant to sit below a rectangle that clips it
        float pixelsPerPitchDegree = 4.0f;  ///< canvas units
        float maxPitchOffset = 200.0f;      ///< canvas units, either way
    };

    explicit ZAVT_ArtificialHorizonWidget(Settings authored)
        : ZAVT_HUDWidget(authored.group, authored.updateDivisor), settings(std::move(authored)) {}

private:
    friend Insider;

    void Tick(float dt) override;

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT::UI
