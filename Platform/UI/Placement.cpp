/*
 * Converts between an element's units and screen pixels, and finds an object's placement by
 * climbing through its parents until it meets a canvas or the root.
 */
#include "Platform/UI/Placement.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/LayoutRect.h"

namespace GravenfoldGames {

std::optional<Vec2> Transform2D::InverseTransformPoint(Vec2 outer) const {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(xAxis, yAxis);
    if (area == 0.0f) return std::nullopt;

    const Vec2 offset = outer - origin;
    // Cramer's rule: with axes (2, 0) and (0, 4) the area is 8, and an offset of (6, 8) gives (24,
    // 16) / 8 = (3, 2).
    return Vec2(cross(offset, yAxis), cross(xAxis, offset)) / area;
}

Rect Placement::ScreenBounds() const {
    // The extents of both axes add up: a 10 by 10 square turned by 45 degrees needs about 14.1
    // pixels each way.
    const Vec2 size = glm::abs(toScreen.xAxis * bounds.width) + glm::abs(toScreen.yAxis * bounds.height);
    const Vec2 corner = toScreen.TransformPoint(bounds.Center()) - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

bool Placement::Covers(Vec2 pixel) const {
    const std::optional<Vec2> local = toScreen.InverseTransformPoint(pixel);
    return local && bounds.Contains(*local);
}

Placement PlacementOf(const SceneObject& object) {
    Placement outer;
    if (const Canvas* canvas = object.Find<Canvas>()) {
        outer = canvas->WholeScreen();
    } else if (object.Parent()) {
        outer = PlacementOf(*object.Parent());
    }
    const LayoutRect* rect = object.Find<LayoutRect>();
    return rect ? rect->PlaceWithin(outer) : outer;
}

}  // namespace GravenfoldGames
