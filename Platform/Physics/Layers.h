#pragma once

#include <cstdint>

namespace GravenfoldGames {

/// A set of the 32 collision layers: bit n stands for layer n.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOfLayer(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

}  // namespace GravenfoldGames
