#pragma once

#include <vector>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace GravenfoldGames {

/// How one image or label comes out on screen.
struct Appearance {
    Placement placement{};
    Color color{};  ///< its own, faded by the groups above it
    Rect clip{};    ///< pixels; nothing shows outside it. The whole screen unless a rectangle above it clips
};

/// Whatever turns the UI into pixels.
class Painter {
public:
    virtual void Paint(const Image& image, const Appearance& appearance) = 0;
    virtual void Paint(const Label& label, const Appearance& appearance) = 0;

protected:
    ~Painter() = default;
};

/// The UI of a world: its enabled canvases, each in front of those that were enabled before it. Within a canvas, an
/// object lies in front of its parent and of its earlier siblings, and its label in front of its image.
class Overlay {
public:
    /// Hands over everything that can be seen, back to front. It allocates nothing.
    void Paint(Painter& painter) const;

    /// The frontmost object that catches pointers at that pixel, or null.
    SceneObject* HitTest(Vec2 pixel) const;

private:
    friend Canvas;

    std::vector<const Canvas*> canvases;
};

/// Whether the object is active and carries an enabled `PointerListener`, or an image that blocks pointers.
bool CatchesPointers(const SceneObject& object);

}  // namespace GravenfoldGames
