/*
 * Keeps a hover flag and a press flag and tints the label from both.
 */
#include "Runtime/Demo/ZAVT_HoverButtonText.h"

namespace GravenfoldGames::ZAVT::Demo {

void ZAVT_HoverButtonText::OnCreate() {
    if (!settings.textComponent) settings.textComponent = Object().FindInTree<Label>(Include::ActiveOnly);
}

void ZAVT_HoverButtonText::UpdateVisuals(bool hovered, bool pressed) {
    isHovered = hovered;
    isPressed = pressed;
    if (const auto& text = settings.textComponent) {
        // Sliding off a held button keeps the hover colour until `OnPointerUp`.
        text->SetTint(isHovered || isPressed ? settings.hoverColor : settings.normalColor);
    }
}

}  // namespace GravenfoldGames::ZAVT::Demo
