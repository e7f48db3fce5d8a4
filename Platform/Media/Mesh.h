#pragma once

#include <span>
#include <vector>

#include "Platform/Base/Color.h"
#include "Platform/Base/Math.h"

namespace GravenfoldGames {

/// Flat-shaded triangles with coloured corners. It never changes, and any number of instances can show it.
/// A `MeshBuilder` makes one.
class Mesh {
public:
    struct Vertex {
        Vec3 position;  ///< m
        Vec3 normal;    ///< of its triangle, on the front side
        Color color;
    };

    /// Three vertices to a triangle, running clockwise seen from the front.
    explicit Mesh(std::vector<Vertex> triangleList);

    std::span<const Vertex> Vertices() const { return vertices; }

    // A sphere and a box that hold every vertex.
    const Vec3& Center() const { return center; }
    float Radius() const { return radius; }
    const Vec3& Low() const { return low; }
    const Vec3& High() const { return high; }

private:
    std::vector<Vertex> vertices;
    Vec3 center{0.0f};
    float radius = 0.0f;
    Vec3 low{0.0f}, high{0.0f};
};

}  // namespace GravenfoldGames
