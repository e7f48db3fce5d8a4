#pragma once

#include <string>

#include "Platform/UI/OnScreenControl.h"

namespace GravenfoldGames::ZAVT::Mobile {

/// The cyclic stick for a thumb. It springs back to its origin when it is let go.
class ZAVT_OnScreenCyclic final : public OnScreenControl {
public:
    struct Settings {
        std::string controlPath = "<Gamepad>/rightStick";
        Ref<LayoutRect> stickBase{};  ///< a direct child: the ring that marks the origin
        Ref<LayoutRect> knob{};       ///< a direct child
        float movementRange = 90.0f;  ///< local units from the origin to full deflection
        bool dynamicOrigin = true;    ///< the origin moves to where a finger lands, and stays there
        float returnRate = 14.0f;     ///< 1/s of unscaled time
    };

    explicit ZAVT_OnScreenCyclic(Settings authored)
        : OnScreenControl(authored.controlPath), settings(std::move(authored)) {}

private:
    friend Insider;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(Vec2 pixel) override;
    void OnPointerDrag(Vec2 pixel) override;
    void OnPointerUp(Vec2) override { held = false; }

    void Deflect(Vec2 deflection);
    void Place(const Ref<LayoutRect>& part, Vec2 local) const;

    Settings settings;
    Ref<LayoutRect> self;
    Vec2 origin{0.0f};  ///< local units
    Vec2 value{0.0f};   ///< no longer than 1
    bool held = false;
};

}  // namespace GravenfoldGames::ZAVT::Mobile
