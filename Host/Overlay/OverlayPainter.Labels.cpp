/*
 * Lays a label's text out and adds a quad for each glyph to the batch. Paint runs PaintLayer for
 * the optional halo and then for the ink, and each run lays out the same text afresh. PaintLayer
 * takes line after line from the UTF-8 text, measures it in ems and fetches glyph pictures through
 * the atlas. Heights grow upwards, so each further line has a lower baseline.
 */
#include "Host/Overlay/OverlayPainter.h"

#include <bit>

namespace GravenfoldGames::Host {

namespace {

constexpr float HaloOpacity = 0.6f;

/// Takes the first character off UTF-8 text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // The leading one bits tell the length: C3 A9 has two, so C3 keeps its low five bits, 3, and 3
    // << 6 | 0x29 is E9. A character cut short ends with the text.
    const auto lead = static_cast<unsigned char>(text[0]);
    const int marks = std::countl_one(lead);
    const std::size_t length = std::min<std::size_t>(std::clamp(marks, 1, 4), text.size());

    char32_t character = lead & (0x7Fu >> marks);
    for (const char next : text.substr(1, length - 1)) character = character << 6 | (next & 0x3F);
    text.remove_prefix(length);
    return character;
}

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The line break goes too, but the last line may have none, hence the minimum.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

float WidthInEms(std::string_view line, Typeface& face) {
    float width = 0.0f;
    while (!line.empty()) width += face.Advance(TakeCharacter(line));
    return width;
}

/// Each line is as high as the line spacing, with its capitals in the middle.
float FirstBaseline(const Label::Settings& look, const Rect& bounds, float em, const Typeface& face) {
    const float lineHeight = look.lineSpacing * em;
    const float height = lineHeight * static_cast<float>(std::ranges::count(look.text, '\n') + 1);
    // Alignment 0 is the bottom, 1 the top: two lines of 24 in a height of 100 leave 52 to share
    // out.
    const float top = bounds.y + height + (bounds.height - height) * look.alignment.y;
    return top - 0.5f * (lineHeight + face.CapitalHeight() * em);
}

}  // namespace

void OverlayPainter::Paint(const Label& label, const Appearance& appearance) {
    // The halo of the whole label comes first, so that it never darkens a neighbouring glyph's
    // ink.
    if (label.Look().shadow) {
        const Color dark{0.0f, 0.0f, 0.0f, HaloOpacity * appearance.color.a};
        PaintLayer(label.Look(), {appearance.placement, dark, appearance.clip}, Typeface::Layer::Halo);
    }
    PaintLayer(label.Look(), appearance, Typeface::Layer::Ink);
}

void OverlayPainter::PaintLayer(const Label::Settings& look, const Appearance& appearance, Typeface::Layer layer) {
    const PixelFrame frame(appearance.placement);
    if (frame.IsFlat()) return;

    Typeface& face = look.bold ? bold : regular;
    const Vec2 em = look.size * frame.scale;
    // An em of 20.4 pixels is drawn with 20 rows, each exactly a pixel high, while a texel is 20.4
    // / 3 / 20 = 0.34 pixels wide. Beyond the largest raster size the texels grow instead.
    const int wholeEm = std::max(RoundHalfToEven(em.y), 1);
    const int rasterEm = std::min(wholeEm, Typeface::MaxPixelsPerEm);
    const Vec2 texel = Vec2(em.x / Typeface::TexelsPerPixelAcross, wholeEm) / static_cast<float>(rasterEm);

    const auto paintGlyph = [&](char32_t character, Vec2 pen) {
        const Atlas::Entry glyph = FromAtlas({&face, static_cast<int>(character), rasterEm, static_cast<int>(layer)},
                                             [&] { return face.Rasterize(character, rasterEm, layer); });
        const Vec2 corner = pen - Vec2(glyph.origin) * texel;
        const Vec2 size = Vec2(glyph.size) * texel;
        batch.Add({.toScreen = frame.toScreen,
                   .bounds = {corner.x, corner.y, size.x, size.y},
                   .clip = appearance.clip,
                   .color = appearance.color,
                   .picture = glyph});
    };

    float baseline = FirstBaseline(look, frame.bounds, em.y, face);
    for (std::string_view text = look.text; !text.empty(); baseline -= look.lineSpacing * em.y) {
        std::string_view line = TakeLine(text);
        // Only the pen is rounded; the baseline keeps its fraction, so that errors don't add up
        // from line to line.
        Vec2 pen{frame.bounds.x + (frame.bounds.width - WidthInEms(line, face) * em.x) * look.alignment.x,
                 frame.IsUpright() ? std::round(baseline) : baseline};
        while (!line.empty()) {
            const char32_t character = TakeCharacter(line);
            if (character != U' ') paintGlyph(character, pen);
            pen.x += face.Advance(character) * em.x;
        }
    }
}

}  // namespace GravenfoldGames::Host
