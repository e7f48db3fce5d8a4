#pragma once

#include <string>

#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Sample/Screens/Theme.h"

namespace GravenfoldGames::ZAVT::Sample {

// The few words in which every screen is written.

using Place = LayoutRect::Settings;

/// Against a side or a corner of the parent, given as an `Align`.
inline Place At(Vec2 side, Vec2 offset, Vec2 size = Vec2(0.0f)) {
    return LayoutRect::Pinned(side, offset, size);
}

inline Place Centered(Vec2 size, Vec2 offset = Vec2(0.0f)) {
    return At(Align::Center, offset, size);
}

inline Place Filling(float margin = 0.0f) {
    return LayoutRect::Stretched(margin);
}

/// As wide as the parent but for an inset at each end, and that far below its top.
inline Place Band(float fromTop, float height, float inset = 0.0f) {
    return {Align::TopLeft, Align::TopRight, Align::Top, {0.0f, -fromTop}, {-2.0f * inset, height}};
}

inline Place Clipping(Place place) {
    place.clipsChildren = true;
    return place;
}

inline Image::Settings Rounded(Color color, float radius = Image::Round) {
    return {.color = color, .cornerRadius = radius};
}

inline Image::Settings Outline(Color color, float width, float radius = Image::Round) {
    return {.color = color, .cornerRadius = radius, .outlineWidth = width};
}

inline Label::Settings Caption(std::string text) {
    return {.text = std::move(text), .size = Theme::CaptionSize, .color = Theme::QuietText};
}

inline Label::Settings Plain(std::string text, float size, Color color = Theme::Text) {
    return {.text = std::move(text), .size = size, .color = color};
}

inline Label::Settings Bold(std::string text, float size, Color color = Theme::Text) {
    return {.text = std::move(text), .size = size, .color = color, .bold = true};
}

inline LayoutRect& RectOf(const SceneObject& element) {
    return *element.Find<LayoutRect>();
}

inline LayoutRect& RectOf(const Component& part) {
    return RectOf(part.Object());
}

SceneObject& AddElement(SceneObject& parent, std::string name, const Place& place);
Image& AddImage(SceneObject& parent, const Place& place, Image::Settings look);

/// The text is aligned to the side by which it is placed, so a place needs no size.
Label& AddLabel(SceneObject& parent, const Place& place, Label::Settings look);

/// A square drawing, turned counter-clockwise about its pivot.
Image& AddIcon(SceneObject& parent, const Place& place, const char* art, Color color, float turnDeg = 0.0f);

}  // namespace GravenfoldGames::ZAVT::Sample
