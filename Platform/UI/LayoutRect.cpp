/*
 * Works out where a rectangle lies from its anchors, pivot, position and size, afresh from the
 * parent's placement on each call.
 */
#include "Platform/UI/LayoutRect.h"

namespace GravenfoldGames {

void LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
    settings.anchorMin = min;
    settings.anchorMax = max;
}

void LayoutRect::SetOffsets(Vec2 min, Vec2 max) {
    settings.size = max - min;
    // Margins of 10, given as min 10 and max -10, make size -20 and, with a pivot of 0.5, position
    // 0.
    settings.position = min + settings.size * settings.pivot;
}

std::optional<Vec2> LayoutRect::ScreenToLocal(Vec2 pixel) const {
    return PlacementOf(Object()).toScreen.InverseTransformPoint(pixel);
}

Placement LayoutRect::PlaceWithin(const Placement& parent) const {
    const Vec2 firstAnchor = parent.bounds.Min() + parent.bounds.Size() * settings.anchorMin;
    const Vec2 span = parent.bounds.Size() * (settings.anchorMax - settings.anchorMin);
    const Vec2 size = span + settings.size;
    // The pivot is the local origin, so a width of 100 with a pivot of 0.5 runs from -50 to 50.
    const Vec2 corner = -size * settings.pivot;

    const Transform& pose = Object().TrueLocalTransform();
    const Transform2D inParent{.xAxis = Vec2(pose.Right()) * pose.scale.x,
                               .yAxis = Vec2(pose.Up()) * pose.scale.y,
                               .origin = firstAnchor + span * settings.pivot + settings.position};
    return {{corner.x, corner.y, size.x, size.y}, parent.toScreen * inParent};
}

}  // namespace GravenfoldGames
