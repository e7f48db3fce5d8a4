/*
 * Walks the canvases depth first, passing placement, clip and opacity down by value so that
 * siblings cannot affect each other. Painting and hit testing share this walk: `Paint` hands
 * elements over in visiting order and `HitTest` keeps the last match, so both agree on what is in
 * front.
 */
#include "Platform/UI/Overlay.h"

#include <span>

#include "Platform/UI/FadeGroup.h"
#include "Platform/UI/PointerListener.h"

namespace GravenfoldGames {

namespace {

/// What an object inherits from those above it.
struct Surroundings {
    Placement placement;
    Rect clip;
    float opacity = 1.0f;
};

// Rectangles that do not meet give a negative size: spans 0..10 and 20..30 yield a width of -10,
// at which `Walk` turns back.
Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 corner = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::min(a.Max(), b.Max()) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

template <class Visitor>
void Walk(SceneObject& object, Surroundings here, const Visitor& visit) {
    if (!object.IsActive() || here.clip.width <= 0.0f || here.clip.height <= 0.0f) return;

    const LayoutRect* rect = object.Find<LayoutRect>();
    const FadeGroup* group = object.Find<FadeGroup>();
    if (rect) here.placement = rect->PlaceWithin(here.placement);
    // Nested groups multiply, so 0.5 inside 0.5 leaves 0.25.
    if (group && group->IsEnabled()) here.opacity *= group->Opacity();
    if (rect) visit(object, here);

    // Narrowed only after the visit: an object's own rectangle clips its descendants but not its
    // own image or label.
    if (rect && rect->ClipsChildren()) here.clip = Overlap(here.clip, here.placement.ScreenBounds());
    for (SceneObject* child : object.Children()) Walk(*child, here, visit);
}

/// Visits each active object that has a rectangle, back to front.
template <class Visitor>
void Walk(std::span<const Canvas* const> canvases, const Visitor& visit) {
    for (const Canvas* canvas : canvases) {
        const Placement screen = canvas->WholeScreen();
        Walk(canvas->Object(), {screen, screen.ScreenBounds()}, visit);
    }
}

template <class Element>
void PaintEach(const SceneObject& object, const Surroundings& here, Painter& painter) {
    object.ForEach<Element>([&](const Element& element) {
        Color color = element.Tint();
        color.a *= here.opacity;
        if (element.IsEnabled() && color.a > 0.0f) painter.Paint(element, {here.placement, color, here.clip});
    });
}

}  // namespace

void Overlay::Paint(Painter& painter) const {
    Walk(canvases, [&](const SceneObject& object, const Surroundings& here) {
        PaintEach<Image>(object, here, painter);
        PaintEach<Label>(object, here, painter);
    });
}

SceneObject* Overlay::HitTest(Vec2 pixel) const {
    SceneObject* frontmost = nullptr;
    Walk(canvases, [&](SceneObject& object, const Surroundings& here) {
        // Opacity is not asked about, so a fully faded object still catches pointers.
        if (here.clip.Contains(pixel) && here.placement.Covers(pixel) && CatchesPointers(object)) frontmost = &object;
    });
    return frontmost;
}

bool CatchesPointers(const SceneObject& object) {
    bool catches = false;
    object.ForEach<PointerListener>([&](const PointerListener& listener) { catches |= listener.IsEnabled(); });
    object.ForEach<Image>([&](const Image& image) { catches |= image.IsEnabled() && image.Look().blocksPointers; });
    // The walk has already passed over inactive objects, but `PointerRouter` also asks about
    // objects it has held since an earlier frame.
    return catches && object.IsActiveInHierarchy();
}

}  // namespace GravenfoldGames
