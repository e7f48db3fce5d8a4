#pragma once

#include <map>
#include <vector>

#include "Host/Graphics/Gl.h"
#include "Host/Graphics/View.h"
#include "Platform/Media/MeshInstance.h"

namespace GravenfoldGames::Host {

/// The mesh instances of one frame, in the order in which to draw them, for the passes to choose from.
class MeshQueue {
public:
    /// What a vertex shader is told of an instance.
    struct Record {
        Vec4 positionAndGloss, rotation, scaleAndGrain, tint;
    };

    struct Item {
        const MeshInstance* instance;
        GLuint vertexArray;
        Bounds bounds;
        float lowest;    ///< m, the height of its lowest point above the eye
        float distance;  ///< m from the eye
        Record record;

        const MeshInstance::Settings& Look() const { return instance->Look(); }
    };

    /// The GLSL that declares the inputs of such a vertex shader, with `PlacedPosition()`, `PlacedNormal()` and
    /// `Placed()` for a vector. A thin mesh also tells each vertex of its quad: `quadMiddle`; `quadHalfA` and
    /// `quadHalfB`, the halves of the lines that join the middles of opposite sides; and `quadCorner`, which way
    /// along each the vertex lies.
    static const std::string_view VertexInputs;

    void Gather(const Stage& stage, const View& view);
    std::span<const Item> Items() const { return items; }

    /// Draws the chosen items, one call for each run of like ones. `prepare` sets the state for a run.
    template <class Choice, class Preparation>
    void Draw(DrawCalls& calls, Choice chosen, Preparation prepare) {
        runs.clear();
        records.clear();
        for (const Item& item : items) {
            if (chosen(item)) Enqueue(item);
        }
        Upload<Record>(recordBuffer, records);
        for (const Run& run : runs) {
            prepare(run.first->Look());
            DrawRun(calls, run);
        }
    }

private:
    struct UploadedMesh {
        UploadedMesh(const Mesh& mesh, bool thin);

        Buffer vertices, quads;
        VertexArray vertexArray;
    };

    struct Run {
        const Item* first;
        std::size_t firstRecord, count;
    };

    void Enqueue(const Item& item);
    void DrawRun(DrawCalls& calls, const Run& run) const;

    std::map<std::pair<std::shared_ptr<const Mesh>, bool>, UploadedMesh> uploaded;  ///< by mesh and thinness
    std::vector<Item> items;
    std::vector<Run> runs;
    std::vector<Record> records;
    Buffer recordBuffer;
};

}  // namespace GravenfoldGames::Host
