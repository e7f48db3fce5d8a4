#pragma once

#include <vector>

#include "Host/Graphics/Program.h"
#include "Host/Overlay/Atlas.h"
#include "Platform/UI/Placement.h"

namespace GravenfoldGames::Host {

/// Collects the rectangles that the UI is made of, and draws them in one call. Panels, rings, sprites and glyphs are
/// all the same thing here: a rounded rectangle with smooth edges, perhaps hollow, perhaps textured, partly shown.
class QuadBatch {
public:
    /// Every length is in pixels.
    struct Quad {
        Transform2D toScreen;  ///< turns and moves, but does not scale
        Rect bounds;
        Rect shown = bounds;
        Rect clip;  ///< on screen
        Color color;
        float cornerRadius = 0.0f;
        float outlineWidth = 0.0f;  ///< 0 is solid
        Atlas::Entry picture{};     ///< none is plain white
        float pictureBorder = 0.0f;
        float sectorStart = 0.0f;  ///< degrees clockwise from up
        float sectorSweep = 360.0f;
    };

    QuadBatch();

    void Add(const Quad& quad);
    void Flush(DrawCalls& calls, Pixels screenSize);

private:
    struct Record {
        Vec4 axes, centerAndHalfSize, shown, clip, color, shape, picture, sectorEdges;
    };

    Program program;
    Buffer buffer;
    VertexArray vertexArray;
    std::vector<Record> records;
};

}  // namespace GravenfoldGames::Host
