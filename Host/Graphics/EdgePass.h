#pragma once

#include "Host/Graphics/Program.h"

namespace GravenfoldGames::Host {

/// Copies the scene's picture to the window and smooths the stairs along its edges on the way: most of what samples
/// do against jagged edges, for a fraction of their cost. It finds edges by their contrast, so it leaves smooth
/// ground and sky as they are, and it cannot bring back what is thinner than a pixel. A thin marking that was widened
/// to a pixel and faded is smooth already: it says so by the picture's opacity, and the pass leaves it as it is.
class EdgePass {
public:
    EdgePass();

    /// Needs the picture in its texture, and drawing directed to the window, which is quicker with a stencil.
    void Draw(DrawCalls& calls) const;

private:
    Program flat, smoothing;
    VertexArray noVertices;
};

}  // namespace GravenfoldGames::Host
