/*
 * Lights its highlight image while a pointer hovers over or holds the button, and raises OnClick
 * for a click from the pointer or from code. The enter, exit, down and up handlers change their
 * own state and hand the other back unchanged, so that Show alone decides the highlight.
 */
#pragma once

#include "Platform/Base/Event.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PointerListener.h"

namespace GravenfoldGames {

/// Makes its object's rectangle clickable.
class Button final : public PointerListener {
public:
    static constexpr bool OnePerObject = true;

    struct Settings {
        Ref<Image> highlight{};  ///< enabled only while the button is hovered or pressed
    };

    explicit Button(Settings authored) : settings(std::move(authored)) {}

    /// Does what a pointer's click does.
    void Click() { OnClick.Raise(); }

    EventOf<Button> OnClick;

private:
    void OnEnable() override { Show(false, false); }
    // Forgets a press or hover cut off by disabling, so that the button does not come back lit.
    void OnDisable() override { Show(false, false); }
    void OnPointerEnter(Vec2) override { Show(true, pressed); }
    void OnPointerExit(Vec2) override { Show(false, pressed); }
    void OnPointerDown(Vec2) override { Show(hovered, true); }
    void OnPointerUp(Vec2) override { Show(hovered, false); }
    void OnPointerClick(Vec2) override { Click(); }

    void Show(bool nowHovered, bool nowPressed) {
        hovered = nowHovered;
        pressed = nowPressed;
        if (settings.highlight) settings.highlight->SetEnabled(hovered || pressed);
    }

    Settings settings;
    bool hovered = false;
    bool pressed = false;
};

}  // namespace GravenfoldGames
