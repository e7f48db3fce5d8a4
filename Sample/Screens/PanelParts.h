#pragma once

#include "Platform/UI/Button.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"
#include "Sample/Screens/Elements.h"

namespace GravenfoldGames::ZAVT::Sample {

inline constexpr float PanelPadding = 32.0f;
inline constexpr float PanelHeaderHeight = 76.0f;
inline constexpr Vec2 FooterButtonSize{184.0f, 48.0f};

/// A titled card in the middle of the safe area, on a backdrop that dims the screen and takes its pointers.
struct PanelFrame {
    SceneObject& root;  ///< inactive
    Button& backdrop;
    SceneObject& card;
    SceneObject& footer;
};

enum class ClickOnCard { ReachesBackdrop, StopsThere };

PanelFrame AddPanelFrame(SceneObject& parent, std::string title, Vec2 size, ClickOnCard click);

Label::Settings Heading(std::string text);

/// Amber lettering in an outline, which fills under the pointer. Its object is named by its text.
Button& AddTextButton(SceneObject& parent, const Place& place, const std::string& text,
                      float typeSize = Theme::BodySize);

/// A round button that bounces. It is larger to the touch than to the eye.
Button& AddIconButton(SceneObject& parent, std::string name, const Place& place, const char* art);

/// A key as it is printed on its cap, against that side of the parent. Answers with its width.
float AddKeyCap(SceneObject& parent, Vec2 side, Vec2 offset, const std::string& key);

/// A switch at the right end of a row, all of which flips it.
Toggle& AddSwitch(SceneObject& row);

/// A track in that place, with a thumb that can be taken whole at either end.
Slider& AddSlider(SceneObject& row, const Place& trackPlace, Slider::Settings range = {});

}  // namespace GravenfoldGames::ZAVT::Sample
