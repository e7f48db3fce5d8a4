#pragma once

#include "Host/Overlay/QuadBatch.h"
#include "Host/Overlay/Sprite.h"
#include "Host/Overlay/Typeface.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Overlay.h"

namespace GravenfoldGames::Host {

/// Draws a scene's UI over whatever the window shows. Sprites and glyphs are rasterised at the size they are shown at.
class OverlayPainter final : private Painter {
public:
    /// Throws `HostError` if a font is missing.
    OverlayPainter(const Scene& sceneToPaint, const std::filesystem::path& fontDirectory, DrawCalls& frameCalls);

    /// Reads the art of every image, shown or not, so that a missing file throws now rather than in mid-flight.
    void LoadArt();

    void Draw(Pixels size);

private:
    /// An element's own frame with its scale taken out, so that lengths in it are pixels.
    struct PixelFrame {
        explicit PixelFrame(const Placement& placement);

        /// Whether its axes are the screen's, so that edges can be made to fall between pixels.
        bool IsUpright() const { return toScreen.xAxis == Vec2(1.0f, 0.0f) && toScreen.yAxis == Vec2(0.0f, 1.0f); }
        bool IsFlat() const { return !(scale.x > 0.0f && scale.y > 0.0f); }

        Vec2 scale;  ///< pixels to the unit
        Transform2D toScreen;
        Rect bounds;
    };

    void Paint(const Image& image, const Appearance& appearance) override;
    void Paint(const Label& label, const Appearance& appearance) override;
    void PaintLayer(const Label::Settings& look, const Appearance& appearance, Typeface::Layer layer);

    const Sprite& SpriteNamed(const std::string& name);
    Atlas::Entry PictureOf(const Image::Settings& look, const PixelFrame& frame);

    template <class Rasterizer>
    Atlas::Entry FromAtlas(const Atlas::Key& key, Rasterizer rasterize) {
        const std::optional<Atlas::Entry> known = atlas.Find(key);
        return known ? *known : AddToAtlas(key, rasterize());
    }
    Atlas::Entry AddToAtlas(const Atlas::Key& key, const Bitmap& bitmap);

    const Scene& scene;
    DrawCalls& calls;
    Typeface regular, bold;
    std::map<std::string, Sprite> sprites;
    Atlas atlas;
    QuadBatch batch;
    Pixels screenSize{0};
};

}  // namespace GravenfoldGames::Host
