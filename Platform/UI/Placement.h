#pragma once

#include <optional>

#include "Platform/Base/Rect.h"

namespace GravenfoldGames {

class SceneObject;

/// A flat frame of reference within another, given by where its axes and its origin lie.
struct Transform2D {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin{0.0f};

    Vec2 TransformVector(Vec2 inner) const { return xAxis * inner.x + yAxis * inner.y; }
    Vec2 TransformPoint(Vec2 inner) const { return origin + TransformVector(inner); }

    /// Nothing if the frame has been scaled flat.
    std::optional<Vec2> InverseTransformPoint(Vec2 outer) const;

    /// `inner`, which is given in this frame, seen from outside.
    Transform2D operator*(const Transform2D& inner) const {
        return {TransformVector(inner.xAxis), TransformVector(inner.yAxis), TransformPoint(inner.origin)};
    }
};

/// Where an element of the UI lies. Screen pixels count from the bottom left corner, y up.
struct Placement {
    Rect bounds{};           ///< in the element's own units, about its pivot
    Transform2D toScreen{};  ///< from those units to pixels

    /// The smallest upright rectangle of pixels that holds it.
    Rect ScreenBounds() const;
    bool Covers(Vec2 pixel) const;
};

/// An object without a rectangle lies where its parent does. Outside a canvas, a unit is a pixel.
Placement PlacementOf(const SceneObject& object);

}  // namespace GravenfoldGames
