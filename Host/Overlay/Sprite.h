#pragma once

#include <filesystem>
#include <string>

#include "Host/Overlay/Bitmap.h"
#include "Platform/Base/Math.h"

namespace GravenfoldGames::Host {

/// An SVG drawing.
class Sprite {
public:
    /// Larger than any texture, so surely a mistake.
    static constexpr float MostDeclaredSide = 65536.0f;  ///< pixels

    /// Throws `HostError` if the file is missing, is no drawing or declares no sensible size.
    explicit Sprite(const std::filesystem::path& file);

    /// As the file declares it, in pixels.
    Vec2 Size() const { return size; }

    /// As large as fits in that many pixels, in its own proportions. Never at its own size, which may be vast.
    Bitmap Rasterize(Pixels room) const;

private:
    std::string svg;
    Vec2 size{0.0f};
};

}  // namespace GravenfoldGames::Host
