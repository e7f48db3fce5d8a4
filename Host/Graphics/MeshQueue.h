#pragma once

#include <array>
#include <map>
#include <span>
#include <utility>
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

    /// A quad of a thin mesh, in the mesh's space: its middle, and the halves of the lines that join the middles of
    /// opposite sides. A triangle that is not half of a quad is a quad of no size about its middle.
    struct Quad {
        Vec3 middle, halfA, halfB;
        float radius;                        ///< from the middle to the farthest corner
        std::size_t firstIndex, indexCount;  ///< of its triangles, in the mesh's list of indices
    };

    /// Which triangles of a thin mesh a pass draws: all of them, or one of the parts that `Split` sorts its quads
    /// into. Other meshes are always drawn whole.
    enum class Part { Whole, Near, Unfaded, Faded };

    /// Which of the parts that `Split` makes a quad goes into.
    struct QuadPlace {
        bool near, unfaded, faded;
    };

    struct IndexRange {
        std::size_t first = 0, count = 0;
    };

private:
    struct UploadedMesh;

public:
    struct Item {
        const MeshInstance* instance;
        Bounds bounds;
        float lowest;    ///< m, the height of its lowest point above the eye
        float distance;  ///< m from the eye
        Record record;
        UploadedMesh* mesh;
        std::array<IndexRange, 4> parts{};  ///< by `Part`, for a thin mesh

        const MeshInstance::Settings& Look() const { return instance->Look(); }
        GLuint VertexArray() const;           ///< of its mesh
        std::span<const Quad> Quads() const;  ///< none unless it is thin
    };

    /// The GLSL that declares the inputs of such a vertex shader, with `PlacedPosition()`, `PlacedNormal()` and
    /// `Placed()` for a vector. A thin mesh also tells each vertex of its quad `quadHalfA` and `quadHalfB` (as in
    /// `Quad`) and `quadCorner`, which way along each the vertex lies.
    static const std::string_view VertexInputs;

    void Gather(const Stage& stage, const View& view);
    std::span<const Item> Items() const { return items; }

    /// Sorts the quads of each thin item into the parts by the `QuadPlace` that `place(item, quad)` gives. Each part
    /// keeps the mesh's order. Until it is called for a frame, a thin mesh can only be drawn whole.
    template <class Placement>
    void Split(Placement place) {
        BeginSplit();
        for (Item& item : items) {
            if (!item.Look().thin) continue;
            places.clear();
            for (const Quad& quad : item.Quads()) places.push_back(place(std::as_const(item), quad));
            SplitItem(item);
        }
        EndSplit();
    }

    /// Draws the chosen items, one call for each run of like ones, and of a thin item the part asked for. `prepare`
    /// sets the state for a run.
    template <class Choice, class Preparation>
    void Draw(DrawCalls& calls, Choice chosen, Preparation prepare, Part part = Part::Whole) {
        runs.clear();
        records.clear();
        for (const Item& item : items) {
            if (chosen(item)) Enqueue(item, part);
        }
        Upload<Record>(recordBuffer, records);
        for (const Run& run : runs) {
            prepare(run.first->Look());
            DrawRun(calls, run, part);
        }
    }

private:
    struct UploadedMesh {
        UploadedMesh(const Mesh& mesh, bool thin);

        Buffer vertices, quadCorners, indices;
        VertexArray vertexArray;
        std::vector<Quad> quads;
        std::vector<GLuint> wholeIndices;  ///< where a quad names each of its corners once
        /// The whole mesh's, then the parts of this frame's items.
        std::vector<GLuint> indicesOfFrame;
    };

    struct Run {
        const Item* first;
        std::size_t firstRecord, count;
    };

    void BeginSplit();
    void SplitItem(Item& item);
    void EndSplit();
    void Enqueue(const Item& item, Part part);
    void DrawRun(DrawCalls& calls, const Run& run, Part part) const;

    std::map<std::pair<std::shared_ptr<const Mesh>, bool>, UploadedMesh> uploaded;  ///< by mesh and thinness
    std::vector<Item> items;
    std::vector<Run> runs;
    std::vector<Record> records;
    Buffer recordBuffer;
    std::vector<QuadPlace> places;  ///< of the item being split, by quad
};

}  // namespace GravenfoldGames::Host
