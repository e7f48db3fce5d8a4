#pragma once

#include <string_view>

#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Runtime/UI/ZAVT_HUDWidget.h"

namespace GravenfoldGames::ZAVT::UI {

/// A lamp and a word for the engine's state, and a ring that fills as it spools up. All but the ring's fill follow the
/// hub's event, and so stay current while the widget is hidden.
class ZAVT_EngineStateWidget final : public ZAVT_HUDWidget {
public:
    struct Settings {
        ZAVT_HUDVisibilityGroup group = ZAVT_HUDVisibilityGroup::Flight;
        int updateDivisor = 1;

        Ref<Image> lamp{};
        Ref<Label> label{};
        Ref<Image> spoolRing{};  ///< on an object of its own, which is active only while the engine starts
        Color offColor{0.5f, 0.5f, 0.5f, 1.0f};
        Color startingColor{1.0f, 0.75f, 0.1f, 1.0f};
        Color runningColor{0.25f, 0.85f, 0.3f, 1.0f};
        Color shutdownColor{1.0f, 0.55f, 0.1f, 1.0f};
        bool colorLabel = true;  ///< tints the word like the lamp
    };

    explicit ZAVT_EngineStateWidget(Settings authored)
        : ZAVT_HUDWidget(authored.group, authored.updateDivisor), settings(std::move(authored)) {}

private:
    friend Insider;

    void OnBind(ZAVT_Helicopter& heli) override;
    void OnUnbind(ZAVT_Helicopter& heli) override;
    void Tick(float dt) override;

    void HandleStateChanged(ZAVT_EngineState newState);
    Color ColorFor(ZAVT_EngineState shown) const;
    static std::string_view LabelFor(ZAVT_EngineState shown);

    Settings settings;
    ZAVT_EngineState state = ZAVT_EngineState::Off;
};

}  // namespace GravenfoldGames::ZAVT::UI
