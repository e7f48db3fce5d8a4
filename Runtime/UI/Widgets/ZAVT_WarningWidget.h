#pragma once

#include "Runtime/UI/ZAVT_HUDWidget.h"

namespace GravenfoldGames::ZAVT::UI {

/// Blinks a lamp while the engine runs and the rotor is too slow.
class ZAVT_WarningWidget final : public ZAVT_HUDWidget {
public:
    struct Settings {
        ZAVT_HUDVisibilityGroup group = ZAVT_HUDVisibilityGroup::Flight;
        int updateDivisor = 1;

        Ref<SceneObject> lowRpmLamp{};  ///< author it inactive: it is left alone until the first warning
        float lowRpmThreshold = 0.8f;   ///< share of governed speed
        float blinkHz = 5.0f;           ///< changes per second, two to a blink
    };

    explicit ZAVT_WarningWidget(Settings authored)
        : ZAVT_HUDWidget(authored.group, authored.updateDivisor), settings(std::move(authored)) {}

private:
    friend Insider;

    void OnBind(ZAVT_Helicopter&) override { StopBlinking(); }
    void Tick(float dt) override;

    bool IsLowRotorRpm() const;
    void StopBlinking();
    void SetLamp(bool on);

    Settings settings;
    float blinkTime = 0.0f;  ///< counts the lamp's changes since the warning began
    bool lampShown = false;
};

}  // namespace GravenfoldGames::ZAVT::UI
