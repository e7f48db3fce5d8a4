/*
 * Measures and rasterises the glyphs of a font through two handles on the same bytes. The
 * measuring one stays at a large fixed size, so that widths in ems don't depend on the size shown;
 * the drawing one is resized on each call of Rasterize. Glyphs come out as coverage with an empty
 * margin, are blurred there and end up as white texels with the pen's place as their origin.
 */
#include "Host/Overlay/Typeface.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "Host/System/HostError.h"
#include "Platform/Base/Math.h"
#include "Platform/Base/Printable.h"
#include "Platform/Storage/Files.h"

namespace GravenfoldGames::Host {

namespace {

constexpr int MeasuringSize = 1000;  ///< pixels to the em, so large that rounding does not matter
constexpr int PointsPerInch = 72;    ///< at this many dots to the inch, a point is a pixel

constexpr int HaloRadiiPerEm = 16;
constexpr float HaloGain = 2.6f;

/// How much of each texel a glyph covers, 0..1, row by row from the bottom.
struct Coverage {
    Pixels size;
    // Starts empty, at zero. The size must be declared first, since this is computed from it.
    std::vector<float> values = std::vector<float>(static_cast<std::size_t>(size.x * size.y));

    float& At(Pixels p) { return values[static_cast<std::size_t>(p.y * size.x + p.x)]; }

    /// Averages each texel with its neighbours, up to `radius` steps to either side.
    void Blur(Pixels step, int radius) {
        // The averages must read the values from before the pass, hence the copy. Steps beyond the
        // border repeat the texel at the border.
        Coverage sharp = *this;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                float sum = 0.0f;
                for (int i = -radius; i <= radius; ++i)
                    sum += sharp.At(glm::clamp(Pixels(x, y) + step * i, Pixels(0), size - 1));
                At({x, y}) = sum / static_cast<float>(2 * radius + 1);
            }
        }
    }
};

Coverage CoverageOf(const SDL_Surface& shaded, Pixels margin) {
    Coverage coverage{Pixels(shaded.w, shaded.h) + 2 * margin};
    for (int y = 0; y < shaded.h; ++y) {
        // A shaded surface has one byte a pixel, 0 for background to 255 for ink, and its top row
        // first, so the rows are turned over here.
        const auto* row = static_cast<const std::uint8_t*>(shaded.pixels) + (shaded.h - 1 - y) * shaded.pitch;
        for (int x = 0; x < shaded.w; ++x) coverage.At(margin + Pixels(x, y)) = row[x] / 255.0f;
    }
    return coverage;
}

std::string FontFileText(const std::filesystem::path& file) {
    try {
        return ReadFile(file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw HostError(
            fmt::format("Cannot read the font file {}: {}", Printable(file.string()), error.code().message()));
    }
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file)
    : fontFile(FontFileText(file)), measuring(OpenFont()), drawing(OpenFont()) {
    if (!measuring || !drawing) {
        throw HostError(fmt::format("The font file {} holds no font", Printable(file.string())));
    }

    // Light hinting fits glyphs to the pixel grid in height only, which leaves their widths alone.
    TTF_SetFontHinting(drawing.get(), TTF_HINTING_LIGHT);
    int top = 0;
    TTF_GlyphMetrics32(measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
    capitalHeight = static_cast<float>(top) / MeasuringSize;
}

TTF_Font* Typeface::OpenFont() const {
    constexpr int CloseWithTheFont = 1;
    // The stream does not copy the bytes, so the string must stay unchanged while a font is open.
    // The font closes the stream.
    return TTF_OpenFontRW(SDL_RWFromConstMem(fontFile.data(), static_cast<int>(fontFile.size())), CloseWithTheFont,
                          MeasuringSize);
}

float Typeface::Advance(char32_t character) {
    // Each character is measured once. If the font gives no metrics, the advance stays 0 and is
    // remembered as such.
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

Bitmap Typeface::Rasterize(char32_t character, int pixelsPerEm, Layer layer) {
    TTF_Font* font = drawing.get();
    // Three times the dots across: at 20 pixels to the em, a glyph is drawn on a grid of 60 by 20
    // texels to the em. The metrics read further down depend on this size.
    TTF_SetFontSizeDPI(font, pixelsPerEm, PointsPerInch * TexelsPerPixelAcross, PointsPerInch);
    const Owned<SDL_Surface, SDL_FreeSurface> shaded(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!shaded) return {};

    const int haloRadius = layer == Layer::Halo ? std::max(pixelsPerEm / HaloRadiiPerEm, 1) : 0;
    // Two halo passes of radius 3 reach 6 pixels, and one more leaves room for the pixel-wide
    // blur, so the margin is 21 texels across and 7 up.
    const Pixels margin = Pixels(TexelsPerPixelAcross, 1) * (2 * haloRadius + 1);
    Coverage coverage = CoverageOf(*shaded, margin);
    coverage.Blur({1, 0}, TexelsPerPixelAcross / 2);  // each texel then tells what a whole pixel there would show
    for (int pass = 0; pass < 2 && haloRadius > 0; ++pass) {
        coverage.Blur({TexelsPerPixelAcross, 0}, haloRadius);
        coverage.Blur({0, 1}, haloRadius);
    }

    // The surface begins at the pen and at the font's ascent, unless the glyph reaches out further.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Counted from the surface's lower left: with a height of 30 and an ascent of 23, the baseline
    // lies 7 rows up.
    const Pixels pen{std::max(-left, 0), shaded->h - std::max(TTF_FontAscent(font), top)};

    Bitmap bitmap{.size = coverage.size, .origin = margin + pen};
    const float gain = layer == Layer::Halo ? HaloGain : 1.0f;
    for (const float value : coverage.values) {
        // One value fills all channels, which is white premultiplied by its coverage.
        bitmap.texels.emplace_back(SaturatingCast<std::uint8_t>(std::min(value * gain, 1.0f) * 255.0f + 0.5f));
    }
    return bitmap;
}

}  // namespace GravenfoldGames::Host
