#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/Toggle.h"

namespace GravenfoldGames::ZAVT::Demo {

/// Draws the toggle on its object as a sliding switch. A state that is set without notice shows when the switch is
/// next enabled.
class ZAVT_RestyledToggle final : public Component {
public:
    using Required = Toggle;

    static constexpr Color ColorOff = Color::Hex(0xE3E7EA);
    static constexpr Color ColorOn = Color::Hex(0x15110A);

    struct Settings {
        Ref<LayoutRect> knobTransform{};
        Ref<Image> knobImage{};         ///< tinted `ColorOn` or `ColorOff`
        Ref<Image> activeTrackImage{};  ///< its object is active only while the toggle is on
        float offX = 3.0f;              ///< canvas units, the knob's anchored position
        float onX = 29.0f;
    };

    explicit ZAVT_RestyledToggle(Settings authored) : settings(std::move(authored)) {}

private:
    friend Insider;

    void OnEdit() override;
    void OnCreate() override { toggle = Object().Find<Toggle>(); }
    void OnEnable() override;
    void OnDisable() override;

    void UpdateVisuals(bool isOn);

    Settings settings;
    Ref<Toggle> toggle;
};

}  // namespace GravenfoldGames::ZAVT::Demo
