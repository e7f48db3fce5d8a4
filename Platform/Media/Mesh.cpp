/*
 * Keeps a triangle list and measures its bounds once, on construction.
 */
#include "Platform/Media/Mesh.h"

namespace GravenfoldGames {

Mesh::Mesh(std::vector<Vertex> triangleList) : vertices(std::move(triangleList)) {
    if (vertices.empty()) return;

    low = vertices.front().position;
    high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Centred on the box, the sphere holds every vertex but need not be the smallest.
    center = (low + high) * 0.5f;
    for (const Vertex& vertex : vertices) radius = std::max(radius, glm::distance(center, vertex.position));
}

}  // namespace GravenfoldGames
