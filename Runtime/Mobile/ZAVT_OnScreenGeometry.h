#pragma once

#include "Platform/UI/LayoutRect.h"

namespace GravenfoldGames::ZAVT::Mobile {

/// Places a handle in the local space of the control directly above it, wherever the handle is anchored.
namespace ZAVT_OnScreenGeometry {

/// The point midway between the child's anchors.
inline Vec2 AnchorPointLocal(const LayoutRect& child, const LayoutRect& parent) {
    const Rect bounds = parent.Bounds();
    return bounds.Min() + bounds.Size() * (child.AnchorMin() + child.AnchorMax()) * 0.5f;
}

inline Vec2 LocalOf(const LayoutRect& child, const LayoutRect& parent) {
    return AnchorPointLocal(child, parent) + child.AnchoredPosition();
}

inline void PlaceAtLocal(LayoutRect& child, const LayoutRect& parent, Vec2 local) {
    child.SetAnchoredPosition(local - AnchorPointLocal(child, parent));
}

/// Puts the child that far from the parent's centre along one axis (0 is x, 1 is y), and leaves the other alone.
inline void SlideTo(LayoutRect& child, const LayoutRect& parent, int axis, float fromCenter) {
    Vec2 place = LocalOf(child, parent);
    place[axis] = parent.Bounds().Center()[axis] + fromCenter;
    PlaceAtLocal(child, parent, place);
}

}  // namespace ZAVT_OnScreenGeometry

}  // namespace GravenfoldGames::ZAVT::Mobile
