#pragma once

#include "Host/Graphics/Program.h"
#include "Host/Graphics/QualityProfile.h"

namespace GravenfoldGames::Host {

/// Paints sky, sun and clouds wherever nothing has been drawn.
class SkyPass {
public:
    explicit SkyPass(const QualityProfile& quality);

    void Draw(DrawCalls& calls) const;

private:
    Program program;
    VertexArray noVertices;
};

}  // namespace GravenfoldGames::Host
