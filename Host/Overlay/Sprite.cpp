#include "Host/Overlay/Sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "Host/System/HostError.h"
#include "Host/System/Owned.h"
#include "Platform/Storage/Files.h"

namespace GravenfoldGames::Host {

Sprite::Sprite(const std::filesystem::path& file) {
    try {
        svg = ReadFile(file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw HostError(fmt::format("Cannot read the art file {}: {}", file.string(), error.code().message()));
    }
    size = Rasterize({0, 0}).size;  // given no room, it takes its own size
    if (size.x == 0.0f || size.y == 0.0f) throw HostError(fmt::format("The art file {} is not SVG", file.string()));
}

Bitmap Sprite::Rasterize(Pixels room) const {
    const Owned<SDL_RWops, SDL_RWclose> text(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    if (!IMG_isSVG(text.get())) return {};

    const Owned<SDL_Surface, SDL_FreeSurface> surface(IMG_LoadSizedSVG_RW(text.get(), room.x, room.y));
    if (!surface) return {};

    Bitmap bitmap{.size = {surface->w, surface->h}};
    for (int y = surface->h - 1; y >= 0; --y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (const std::uint8_t* rgba = row; rgba < row + 4 * surface->w; rgba += 4) {
            bitmap.texels.emplace_back(glm::ivec4(rgba[0], rgba[1], rgba[2], 255) * int{rgba[3]} / 255);
        }
    }
    return bitmap;
}

}  // namespace GravenfoldGames::Host
