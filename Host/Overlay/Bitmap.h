#pragma once

#include <cstdint>
#include <vector>

#include "Host/Graphics/Gl.h"

namespace GravenfoldGames::Host {

/// A small picture on its way to the atlas.
struct Bitmap {
    using Texel = glm::vec<4, std::uint8_t>;  ///< red, green and blue are already multiplied by the opacity

    Pixels size{0};
    std::vector<Texel> texels{};  ///< row by row, from the bottom
    Pixels origin{0};             ///< of a glyph: where the pen stands, from the bottom left
};

}  // namespace GravenfoldGames::Host
