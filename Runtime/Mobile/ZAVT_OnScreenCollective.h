#pragma once

#include <string>

#include "Platform/UI/OnScreenControl.h"

namespace GravenfoldGames::ZAVT::Mobile {

enum class ZAVT_CollectiveTouchMode {
    RelativeDrag = 0,  ///< the lever moves as far as the finger does, so that landing on it never jolts the aircraft
    Absolute = 1,      ///< the lever jumps to the finger
};

/// The collective lever for a thumb. It stays where it is left, also while it is hidden.
class ZAVT_OnScreenCollective final : public OnScreenControl {
public:
    struct Settings {
        std::string controlPath = "<Gamepad>/leftStick/y";
        Ref<LayoutRect> handle{};  ///< a direct child
        float travel = 130.0f;     ///< local units from the centre to either stop
        ZAVT_CollectiveTouchMode touchMode = ZAVT_CollectiveTouchMode::RelativeDrag;
        float relativeGain = 1.0f;
        bool holdValue = true;  ///< sends the value in every frame, which restores it after hiding or a loss of focus
    };

    explicit ZAVT_OnScreenCollective(Settings authored)
        : OnScreenControl(authored.controlPath), settings(std::move(authored)) {}

private:
    friend Insider;

    void OnCreate() override { self = Object().Find<LayoutRect>(); }
    void OnEnable() override { PlaceHandle(); }
    void OnFrame() override;
    void OnPointerDown(Vec2 pixel) override;
    void OnPointerDrag(Vec2 pixel) override;
    void PlaceHandle() const;

    Settings settings;
    Ref<LayoutRect> self;
    float value = 0.0f;  ///< -1..1
    float lastLocalY = 0.0f;
};

}  // namespace GravenfoldGames::ZAVT::Mobile
