#pragma once

#include <optional>

#include "Host/Graphics/Program.h"
#include "Host/Graphics/QualityProfile.h"
#include "Host/Graphics/View.h"

namespace GravenfoldGames::Host {

/// Paints sky, sun and clouds wherever nothing has been drawn.
///
/// A software rasteriser that keeps several samples a pixel shades the sky even where the scene hides it, so at a
/// level that keeps them, the rows that see only what lies below the horizon, where neither clouds nor the sun's glow
/// can show, are painted by a program that leaves them out. Each row is painted once, and looks just as it would
/// otherwise.
class SkyPass {
public:
    explicit SkyPass(const QualityProfile& quality);

    void Draw(DrawCalls& calls, const View& view, Pixels pictureSize) const;

private:
    void DrawRows(DrawCalls& calls, const Program& painter, Pixels pictureSize, int from, int to) const;

    Program program;
    std::optional<Program> belowHorizon;  ///< where several samples are kept
    VertexArray noVertices;
};

}  // namespace GravenfoldGames::Host
