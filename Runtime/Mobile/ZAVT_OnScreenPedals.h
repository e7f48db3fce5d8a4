#pragma once

#include <string>

#include "Platform/UI/OnScreenControl.h"

namespace GravenfoldGames::ZAVT::Mobile {

/// The pedals as a horizontal slider. It jumps to the finger, and springs back to the centre when it is let go.
class ZAVT_OnScreenPedals final : public OnScreenControl {
public:
    struct Settings {
        std::string controlPath = "<Gamepad>/leftStick/x";
        Ref<LayoutRect> handle{};  ///< a direct child
        float travel = 120.0f;     ///< local units from the centre to either stop
        float returnRate = 14.0f;  ///< 1/s of unscaled time
    };

    explicit ZAVT_OnScreenPedals(Settings authored)
        : OnScreenControl(authored.controlPath), settings(std::move(authored)) {}

private:
    friend Insider;

    void OnCreate() override { self = Object().Find<LayoutRect>(); }
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(Vec2 pixel) override;
    void OnPointerDrag(Vec2 pixel) override;
    void OnPointerUp(Vec2) override { held = false; }

    void Deflect(float deflection);
    void PlaceHandle() const;

    Settings settings;
    Ref<LayoutRect> self;
    float value = 0.0f;  ///< -1..1
    bool held = false;
};

}  // namespace GravenfoldGames::ZAVT::Mobile
