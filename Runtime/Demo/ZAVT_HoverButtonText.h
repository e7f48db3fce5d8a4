#pragma once

#include "Platform/UI/Label.h"
#include "Platform/UI/PointerListener.h"

namespace GravenfoldGames::ZAVT::Demo {

/// Tints the text of a button while the button is hovered or pressed.
class ZAVT_HoverButtonText final : public PointerListener {
public:
    struct Settings {
        Ref<Label> textComponent{};  ///< without one: the first active label on this object or below it
        Color normalColor = Color::Hex(0xFFC24D);
        Color hoverColor = Color::Hex(0x15110A);
    };

    explicit ZAVT_HoverButtonText(Settings authored) : settings(std::move(authored)) {}

    /// Forgets the pointer and shows the normal colour.
    void ResetVisuals() { UpdateVisuals(false, false); }

private:
    friend Insider;

    void OnCreate() override;
    void OnEnable() override { ResetVisuals(); }
    void OnPointerEnter(Vec2) override { UpdateVisuals(true, isPressed); }
    void OnPointerExit(Vec2) override { UpdateVisuals(false, isPressed); }
    void OnPointerDown(Vec2) override { UpdateVisuals(isHovered, true); }
    void OnPointerUp(Vec2) override { UpdateVisuals(isHovered, false); }

    void UpdateVisuals(bool hovered, bool pressed);

    Settings settings;
    bool isHovered = false;
    bool isPressed = false;
};

}  // namespace GravenfoldGames::ZAVT::Demo
