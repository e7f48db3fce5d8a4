#pragma once

#include "Platform/UI/LayoutRect.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Keeps a rectangle over the whole of its parent however it is scaled. What is anchored to its corners then grows
/// and shrinks in those corners, instead of being carried off the screen. Its pivot must be its centre.
class FillWhenScaled final : public Component {
public:
    using Required = LayoutRect;

private:
    void OnCreate() override { rect = Object().Find<LayoutRect>(); }

    void OnAfterFrame() override {
        const Vec2 half = 0.5f / Vec2(Object().TrueLocalTransform().scale);
        if (rect) rect->SetAnchors(0.5f - half, 0.5f + half);
    }

    Ref<LayoutRect> rect;
};

}  // namespace GravenfoldGames::ZAVT::Sample
