#pragma once

#include <filesystem>
#include <string>

#include "Host/Overlay/Bitmap.h"
#include "Platform/Base/Math.h"

namespace GravenfoldGames::Host {

/// An SVG drawing.
class Sprite {
public:
    /// Throws `HostError` if the file is missing or is no drawing.
    explicit Sprite(const std::filesystem::path& file);

    /// In the file's own units.
    Vec2 Size() const { return size; }

    /// As large as fits in that many pixels, in its own proportions.
    Bitmap Rasterize(Pixels room) const;

private:
    std::string svg;
    Vec2 size{0.0f};
};

}  // namespace GravenfoldGames::Host
