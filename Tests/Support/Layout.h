#pragma once

#include "Platform/UI/LayoutRect.h"

namespace GravenfoldGames {

/// A new child with a rectangle.
inline LayoutRect& AddRect(SceneObject& parent, const LayoutRect::Settings& layout = {}) {
    return parent.CreateChild("Element").Add<LayoutRect>(layout);
}

/// A new child that takes up `area`, counted from its parent's bottom left corner, and is pivoted at its centre.
inline SceneObject& AddArea(SceneObject& parent, const Rect& area) {
    const Vec2 corner(0.0f);
    return AddRect(parent, {.anchorMin = corner, .anchorMax = corner, .position = area.Center(), .size = area.Size()})
        .Object();
}

}  // namespace GravenfoldGames
