/*
 * Loads an SVG file, checks it once and rasterises it at whatever size is asked for. The
 * constructor finds the declared size with a small scan of the root tag instead of a full XML
 * parse: DeclaredSize uses RootTag, Attribute and PixelsIn in turn. The text is kept, since
 * Rasterize reads it again on every call. Failures in the constructor throw, while Rasterize
 * answers them with an empty bitmap.
 */
#include "Host/Overlay/Sprite.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include <SDL_image.h>
#include <fmt/format.h>

#include "Host/System/HostError.h"
#include "Host/System/Owned.h"
#include "Platform/Base/Printable.h"
#include "Platform/Storage/Files.h"

namespace GravenfoldGames::Host {

namespace {

constexpr std::string_view Blanks = " \t\r\n";

/// The start tag of the outermost element, which is `svg`, or nothing.
std::string_view RootTag(std::string_view svg) {
    for (std::size_t at = svg.find("<svg"); at != std::string_view::npos; at = svg.find("<svg", at + 1)) {
        const std::size_t after = at + 4;
        // The name must end here, so that a longer one that merely begins with svg does not count.
        if (after < svg.size() &&
            (Blanks.find(svg[after]) != std::string_view::npos || svg[after] == '>' || svg[after] == '/')) {
            return svg.substr(at, svg.find('>', at) - at);
        }
    }
    return {};
}

/// The value of an attribute of a start tag, without its quotes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // In `stroke-width="2" width="40"` the first match follows a hyphen and is passed over.
        // What follows the name must be an equals sign, which rules out longer names.
        const bool wholeName = at > 0 && Blanks.find(tag[at - 1]) != std::string_view::npos;
        std::size_t value = tag.find_first_not_of(Blanks, at + name.size());
        if (!wholeName || value == std::string_view::npos || tag[value] != '=') continue;
        value = tag.find_first_not_of(Blanks, value + 1);
        if (value == std::string_view::npos || (tag[value] != '"' && tag[value] != '\'')) return std::nullopt;
        const std::size_t end = tag.find(tag[value], value + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(value + 1, end - value - 1);
    }
    return std::nullopt;
}

/// A length in pixels at 96 to the inch, as the rasteriser reads it. Nothing if it is relative or no length.
std::optional<float> PixelsIn(std::string_view length) {
    constexpr struct {
        std::string_view unit;
        float pixels;
    } Units[] = {{"", 1.0f},    {"px", 1.0f},          {"pt", 96.0f / 72.0f},
                 {"pc", 16.0f}, {"mm", 96.0f / 25.4f}, {"cm", 96.0f / 2.54f},
                 {"in", 96.0f}};
    float number = 0.0f;
    const auto [rest, fault] = std::from_chars(length.data(), length.data() + length.size(), number);
    // A number too large to hold still counts as a declared length, so the constructor complains
    // of the size and not of a missing one.
    if (fault == std::errc::result_out_of_range)
        number = std::numeric_limits<float>::infinity();  // to be refused
    else if (fault != std::errc{})
        return std::nullopt;
    // Whatever follows the number must be a unit from the table exactly: 10mm gives about 37.8
    // pixels, while 50% and 5em give nothing.
    const std::string_view unit = length.substr(static_cast<std::size_t>(rest - length.data()));
    for (const auto& [name, pixels] : Units) {
        if (unit == name) return number * pixels;
    }
    return std::nullopt;
}

/// Width and height as the outermost element declares them, each taken from the view box where it is missing.
std::optional<Vec2> DeclaredSize(std::string_view svg) {
    const std::string_view root = RootTag(svg);
    const auto side = [&](std::string_view name) -> std::optional<float> {
        const std::optional<std::string_view> length = Attribute(root, name);
        return length ? PixelsIn(*length) : std::nullopt;
    };
    std::optional<float> width = side("width");
    std::optional<float> height = side("height");
    // With a view box of `0 0 24 12`, a width of 48 and no height, the size is 48 by 12. A
    // relative length such as 100% counts as missing. A view box without four numbers spoils the
    // whole size, even if both sides are declared.
    if (const std::optional<std::string_view> box = Attribute(root, "viewBox")) {
        float numbers[4]{};
        const char* at = box->data();
        const char* end = box->data() + box->size();
        for (float& number : numbers) {
            while (at < end && (*at == ',' || Blanks.find(*at) != std::string_view::npos)) ++at;
            const auto [next, fault] = std::from_chars(at, end, number);
            if (fault != std::errc{}) return std::nullopt;
            at = next;
        }
        width = width.value_or(numbers[2]);
        height = height.value_or(numbers[3]);
    }
    if (!width || !height) return std::nullopt;
    return Vec2(*width, *height);
}

bool IsSvg(const std::string& text) {
    // The stream reads the string's own bytes without a copy, so the text must outlive it.
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())));
    return IMG_isSVG(stream.get());
}

}  // namespace

Sprite::Sprite(const std::filesystem::path& file) {
    try {
        svg = ReadFile(file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw HostError(
            fmt::format("Cannot read the art file {}: {}", Printable(file.string()), error.code().message()));
    }
    const auto notSvg = [&] { return HostError(fmt::format("The art file {} is not SVG", Printable(file.string()))); };
    if (!IsSvg(svg)) throw notSvg();

    const std::optional<Vec2> declared = DeclaredSize(svg);
    if (!declared) {
        throw HostError(fmt::format("The art file {} declares no size: give its svg element a width and a height",
                                    Printable(file.string())));
    }
    // Written so that a side that is not a number fails too, as every comparison with it is false.
    const bool sensible =
        declared->x > 0.0f && declared->x <= MostDeclaredSide && declared->y > 0.0f && declared->y <= MostDeclaredSide;
    if (!sensible) {
        throw HostError(
            fmt::format("The art file {} declares a size of {} by {} pixels; each side must be more "
                        "than 0 and at most {}",
                        Printable(file.string()), declared->x, declared->y, MostDeclaredSide));
    }
    size = *declared;
    // The first check only recognises the format. Rendering into a single pixel shows at little
    // cost whether the rasteriser can read the drawing, before anyone wants to paint it.
    if (Rasterize({1, 1}).size == Pixels(0)) throw notSvg();
}

Bitmap Sprite::Rasterize(Pixels room) const {
    if (room.x <= 0 || room.y <= 0) return {};  // the rasteriser would take the file's own size
    const Owned<SDL_RWops, SDL_RWclose> text(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));

    // The loader does not close the stream; its owner does that on return.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(IMG_LoadSizedSVG_RW(text.get(), room.x, room.y));
    if (!surface) return {};

    Bitmap bitmap{.size = {surface->w, surface->h}};
    // The surface begins with its top row and the bitmap with its bottom row, so the rows are read
    // backwards. Rows are a pitch apart, which may be more than four bytes a pixel.
    for (int y = surface->h - 1; y >= 0; --y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (const std::uint8_t* rgba = row; rgba < row + 4 * surface->w; rgba += 4) {
            // Premultiplies the colour, as the blending in QuadBatch expects: a red of 200 at
            // alpha 128 becomes 100. Alpha itself stays the same, because 255 stands in its place
            // before the multiplication.
            bitmap.texels.emplace_back(glm::ivec4(rgba[0], rgba[1], rgba[2], 255) * int{rgba[3]} / 255);
        }
    }
    return bitmap;
}

}  // namespace GravenfoldGames::Host
