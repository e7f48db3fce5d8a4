/*
 * Paints an image as a single quad in the batch. Its bounds are first snapped to whole pixels if
 * it stands upright, then it gets either a sprite's picture from the atlas or a rounded, outlined
 * shape, and last the sector of a clockwise fill. Sprites are made once for each name and shared
 * by all images that use it.
 */
#include "Host/Overlay/OverlayPainter.h"

#include "Platform/Base/Math.h"
#include "Platform/Storage/Directories.h"

namespace GravenfoldGames::Host {

namespace {

constexpr float ThickestLine = 4.0f;  ///< pixels

/// Moves both ends of a span to the edges of pixels. Lines and pictures keep one width wherever they stand; larger
/// shapes instead keep meeting their neighbours.
void SnapSpan(float& start, float& length, bool isPicture) {
    if (isPicture || length < ThickestLine) {
        // The middle stays as near as rounding allows: a line from 10.2, 2.4 long, becomes 2 long
        // from 10.
        const float whole = std::max(std::round(length), 1.0f);
        start = std::round(start + 0.5f * (length - whole));
        length = whole;
    } else {
        // The length needs the start before it is rounded. A shape from 10.4 to 30.7 becomes 10 to
        // 31, and a neighbour that begins at 30.7 also begins at 31.
        length = std::round(start + length) - std::round(start);
        start = std::round(start);
    }
}

}  // namespace

void OverlayPainter::LoadArt() {
    for (const Ref<Image>& image : scene.FindAll<Image>(Include::Inactive)) {
        if (!image->Look().sprite.empty()) SpriteNamed(image->Look().sprite);
    }
}

const Sprite& OverlayPainter::SpriteNamed(const std::string& name) {
    const auto known = sprites.find(name);
    if (known != sprites.end()) return known->second;
    return sprites.try_emplace(name, scene.Service<Directories>().Data() / name).first->second;
}

Atlas::Entry OverlayPainter::PictureOf(const Image::Settings& look, const PixelFrame& frame) {
    const Sprite& sprite = SpriteNamed(look.sprite);
    // The larger zoom wins, so the picture is sharp along both axes: a 64 by 64 sprite in bounds
    // of 128 by 64 is drawn at 128 by 128. With a border, the frame's scale decides instead,
    // however far the bounds stretch.
    const Vec2 zoom = look.spriteBorder > 0.0f ? frame.scale : frame.bounds.Size() / sprite.Size();
    const Vec2 shown = glm::round(sprite.Size() * std::max(zoom.x, zoom.y));
    const Pixels room = glm::clamp(PixelsOf(shown), 1, Atlas::MaxBitmapSize - 1);
    return FromAtlas({&sprite, room.x, room.y, 0}, [&] { return sprite.Rasterize(room); });
}

void OverlayPainter::Paint(const Image& image, const Appearance& appearance) {
    const Image::Settings& look = image.Look();
    PixelFrame frame(appearance.placement);
    // Asking for "not greater than zero" turns away a size that is not a number, too.
    if (frame.IsFlat() || !(frame.bounds.width > 0.0f && frame.bounds.height > 0.0f)) return;
    if (look.fill != ImageFill::Whole && look.fillAmount <= 0.0f) return;

    const bool isPicture = !look.sprite.empty();
    const float scale = std::min(frame.scale.x, frame.scale.y);
    // A corner radius of 10 at scale 2 makes a circle of a square 40 pixels wide.
    const bool isCircle = 2.0f * look.cornerRadius * scale >= frame.bounds.width &&
                          std::abs(frame.bounds.width - frame.bounds.height) < 1.0f;
    if (frame.IsUpright() && (isPicture || !isCircle)) {  // a circle has no straight edge to gain by it
        SnapSpan(frame.bounds.x, frame.bounds.width, isPicture);
        SnapSpan(frame.bounds.y, frame.bounds.height, isPicture);
    }

    // The filled part is taken from the snapped bounds, so snapping has to come first.
    QuadBatch::Quad quad{.toScreen = frame.toScreen,
                         .bounds = frame.bounds,
                         .shown = image.FilledPart(frame.bounds),
                         .clip = appearance.clip,
                         .color = appearance.color};
    if (isPicture) {
        quad.picture = PictureOf(look, frame);
        quad.pictureBorder = look.spriteBorder * scale;
    } else {
        quad.cornerRadius = look.cornerRadius * scale;
        // A thin outline never vanishes: 0.3 pixels become 1, while a width of zero still means
        // none.
        quad.outlineWidth = look.outlineWidth > 0.0f ? std::max(std::round(look.outlineWidth * scale), 1.0f) : 0.0f;
    }
    if (look.fill == ImageFill::Clockwise) {
        quad.sectorStart = look.fillStartDeg;
        quad.sectorSweep = 360.0f * look.fillAmount;
    }
    batch.Add(quad);
}

}  // namespace GravenfoldGames::Host
