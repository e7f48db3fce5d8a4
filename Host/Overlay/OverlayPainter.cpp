/*
 * Runs one frame of the overlay: Draw lets the scene's overlay paint itself through this painter,
 * which gathers quads, and then flushes them. Paint methods work in a PixelFrame, where lengths
 * are pixels. The atlas is filled on demand, and may force a flush in the middle of a frame.
 */
#include "Host/Overlay/OverlayPainter.h"

namespace GravenfoldGames::Host {

// A flat placement divides by zero here, so callers must check IsFlat before they use the axes.
OverlayPainter::PixelFrame::PixelFrame(const Placement& placement)
    : scale(glm::length(placement.toScreen.xAxis), glm::length(placement.toScreen.yAxis)),
      toScreen{placement.toScreen.xAxis / scale.x, placement.toScreen.yAxis / scale.y, placement.toScreen.origin},
      bounds{placement.bounds.x * scale.x, placement.bounds.y * scale.y, placement.bounds.width * scale.x,
             placement.bounds.height * scale.y} {
    if (!IsUpright()) return;

    // With the screen's own origin, a whole number in this frame is the edge of a pixel.
    bounds.x += toScreen.origin.x;
    bounds.y += toScreen.origin.y;
    toScreen.origin = Vec2(0.0f);
}

OverlayPainter::OverlayPainter(const Scene& sceneToPaint, const std::filesystem::path& fontDirectory,
                               DrawCalls& frameCalls)
    : scene(sceneToPaint),
      calls(frameCalls),
      regular(fontDirectory / "B612-Regular.otf"),
      bold(fontDirectory / "B612-Bold.otf") {}

void OverlayPainter::Draw(Pixels size) {
    // Set before painting, because AddToAtlas may already flush with it.
    screenSize = size;
    scene.Service<Overlay>().Paint(*this);
    batch.Flush(calls, screenSize);
}

Atlas::Entry OverlayPainter::AddToAtlas(const Atlas::Key& key, const Bitmap& bitmap) {
    if (const std::optional<Atlas::Entry> added = atlas.Add(key, bitmap)) return *added;

    batch.Flush(calls, screenSize);  // while what it refers to is still there
    atlas.StartAfresh();
    return atlas.Add(key, bitmap).value_or(Atlas::Entry{});
}

}  // namespace GravenfoldGames::Host
