#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Placement.h"

namespace GravenfoldGames {

/// The rectangle that an object takes up in the UI, tied by two anchors to the rectangle above it. Anchors that
/// coincide pin it to a point, and anchors that lie apart stretch it. Lengths are in canvas units, y up.
///
/// The object's local rotation and scale act about the pivot; a positive angle about z turns it counter-clockwise.
/// The object's local position plays no part. Nothing is cached, so every answer reflects the latest change.
class LayoutRect final : public Component {
public:
    static constexpr bool OnePerObject = true;

    struct Settings {
        Vec2 anchorMin{0.5f};  ///< share of the parent: (0, 0) is its bottom left corner and (1, 1) its top right
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};            ///< share of its own size
        Vec2 position{0.0f};         ///< of the pivot, from the matching point between the anchors
        Vec2 size{100.0f};           ///< on top of the span between the anchors
        bool clipsChildren = false;  ///< what lies outside its upright bounds on screen is neither seen nor hit
    };

    /// A fixed size, anchored and pivoted at the same point: `Pinned({1, 1}, {-16, -16}, size)` is the top right.
    static Settings Pinned(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }

    /// Covers the parent but for a margin on every side.
    static Settings Stretched(float margin = 0.0f) {
        return {.anchorMin = Vec2(0.0f), .anchorMax = Vec2(1.0f), .size = Vec2(-2.0f * margin)};
    }

    explicit LayoutRect(Settings authored) : settings(authored) {}

    Vec2 AnchorMin() const { return settings.anchorMin; }
    Vec2 AnchorMax() const { return settings.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 AnchoredPosition() const { return settings.position; }
    void SetAnchoredPosition(Vec2 position) { settings.position = position; }
    void SetAnchoredX(float x) { settings.position.x = x; }
    void SetAnchoredY(float y) { settings.position.y = y; }

    /// Sets position and size by how far the bottom left and top right corners lie from their anchors.
    void SetOffsets(Vec2 min, Vec2 max);

    bool ClipsChildren() const { return settings.clipsChildren; }

    /// In its own units, about its pivot.
    Rect Bounds() const { return PlacementOf(Object()).bounds; }
    Rect ScreenBounds() const { return PlacementOf(Object()).ScreenBounds(); }

    /// Nothing while it is scaled flat.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;

    Placement PlaceWithin(const Placement& parent) const;

private:
    friend Insider;

    Settings settings;
};

}  // namespace GravenfoldGames
