#include "Host/Graphics/MeshQueue.h"

#include <tuple>

#include <glm/gtc/quaternion.hpp>

namespace GravenfoldGames::Host {

const std::string_view MeshQueue::VertexInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 positionAndGloss;
layout(location = 4) in vec4 rotation;
layout(location = 5) in vec4 scaleAndGrain;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec3 quadHalfA;
layout(location = 8) in vec3 quadHalfB;
layout(location = 9) in vec2 quadCorner;

vec3 Turned(vec3 v) {
    return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v);
}

vec3 PlacedPosition() {
    return positionAndGloss.xyz + Turned(position * scaleAndGrain.xyz);
}

vec3 Placed(vec3 v) {
    return Turned(v * scaleAndGrain.xyz);
}

vec3 PlacedNormal() {
    return normalize(Turned(normal * scaleAndGrain.yzx * scaleAndGrain.zxy));
}
)";

namespace {

using Item = MeshQueue::Item;

constexpr GLuint FirstRecordLocation = 3;
constexpr GLuint FirstQuadLocation = 7;

/// What a vertex of a thin mesh tells the vertex shader of its quad. A triangle that is not half of a quad has a quad
/// of no size, and is drawn as it is.
struct QuadCorner {
    Vec3 halfA, halfB;
    Vec2 corner;  ///< -1 or 1 along each
};

struct ThinMesh {
    std::vector<QuadCorner> corners;  ///< one for each vertex
    std::vector<MeshQueue::Quad> quads;
    std::vector<GLuint> indices;
};

bool operator==(const Mesh::Vertex& a, const Mesh::Vertex& b) {
    return a.position == b.position && a.normal == b.normal && a.color == b.color;
}

ThinMesh QuadsOf(const Mesh& mesh) {
    const std::span<const Mesh::Vertex> vertices = mesh.Vertices();
    ThinMesh thin;
    thin.corners.assign(vertices.size(), {Vec3(0.0f), Vec3(0.0f), Vec2(1.0f)});
    const auto addTriangles = [&](std::size_t first, std::span<const GLuint> indices, const Vec3& middle,
                                  const Vec3& halfA, const Vec3& halfB) {
        float radius = 0.0f;
        for (const GLuint index : indices) {
            radius = std::max(radius, glm::length(vertices[first + index].position - middle));
            thin.indices.push_back(static_cast<GLuint>(first) + index);
        }
        thin.quads.push_back({middle, halfA, halfB, radius, thin.indices.size() - indices.size(), indices.size()});
    };
    for (std::size_t i = 0; i < vertices.size();) {
        const auto at = [&](std::size_t k) { return vertices[i + k].position; };
        // The quad a, b, c, d as the triangles a, b, c and a, c, d, or turned over, as a, c, b and a, d, c.
        const bool room = i + 6 <= vertices.size();
        const bool upright = room && at(4) == at(2), turned = room && at(5) == at(1);
        if (!room || at(3) != at(0) || upright == turned) {
            constexpr std::array<GLuint, 3> Triangle{0, 1, 2};
            addTriangles(i, Triangle, (at(0) + at(1) + at(2)) / 3.0f, Vec3(0.0f), Vec3(0.0f));
            i += 3;
            continue;
        }
        const std::array<std::size_t, 6> cornerOf =
            upright ? std::array<std::size_t, 6>{0, 1, 2, 0, 2, 3} : std::array<std::size_t, 6>{0, 2, 1, 0, 3, 2};
        const Vec3 a = at(0), c = at(upright ? 2 : 1), b = at(upright ? 1 : 2), d = at(upright ? 5 : 4);
        const Vec3 middle = 0.25f * (a + b + c + d), halfA = 0.25f * (c + d - a - b), halfB = 0.25f * (d + a - b - c);
        const Vec2 corners[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
        // A corner is shaded once where its two triangles agree in all of it.
        std::array<GLuint, 6> indices{};
        for (GLuint k = 0; k < 6; ++k) {
            thin.corners[i + k] = {halfA, halfB, corners[cornerOf[k]]};
            indices[k] = k;
            for (GLuint earlier = 0; earlier < k; ++earlier) {
                if (cornerOf[earlier] == cornerOf[k] && vertices[i + earlier] == vertices[i + k]) indices[k] = earlier;
            }
        }
        addTriangles(i, indices, middle, halfA, halfB);
        i += 6;
    }
    return thin;
}

/// Items that agree in this can share a call.
auto StateOf(const Item& item) {
    const MeshInstance::Settings& look = item.Look();
    return std::tuple(item.VertexArray(), look.layer, look.translucent, look.thin, look.unlit, look.doubleSided,
                      look.gloss01 > 0.0f, look.grain01 > 0.0f);
}

/// Opaque things go from small to large and from near to far, so that few pixels are shaded only to be covered: the
/// ground comes last. Translucent ones follow, from far to near.
bool GoesBefore(const Item& a, const Item& b) {
    if (a.Look().translucent != b.Look().translucent) return b.Look().translucent;
    if (a.Look().translucent) return std::tuple(b.distance, StateOf(a)) < std::tuple(a.distance, StateOf(b));
    if (a.mesh != b.mesh) {
        return std::pair(a.Look().mesh->Radius(), a.VertexArray()) <
               std::pair(b.Look().mesh->Radius(), b.VertexArray());
    }
    return std::tuple(StateOf(a), a.distance) < std::tuple(StateOf(b), b.distance);
}

/// The height of the lowest corner of the mesh's box, placed.
float LowestOf(const Mesh& mesh, const Transform& pose) {
    const Vec3 middle = pose.TransformPoint(0.5f * (mesh.Low() + mesh.High()));
    const Vec3 half = 0.5f * (mesh.High() - mesh.Low()) * glm::abs(pose.scale);
    const glm::mat3 turn = glm::mat3_cast(pose.rotation);
    return middle.y - glm::dot(glm::abs(Vec3(turn[0].y, turn[1].y, turn[2].y)), half);
}

Item Describe(const MeshInstance& instance, const Vec3& eye) {
    const MeshInstance::Settings& look = instance.Look();
    Transform pose = instance.Object().WorldTransform();
    pose.position -= eye;
    const Bounds bounds{pose.TransformPoint(look.mesh->Center()),
                        look.mesh->Radius() * std::max({pose.scale.x, pose.scale.y, pose.scale.z})};
    const Quat& q = pose.rotation;
    return {&instance,
            bounds,
            LowestOf(*look.mesh, pose),
            glm::length(bounds.center),
            {{pose.position, look.gloss01}, {q.x, q.y, q.z, q.w}, {pose.scale, look.grain01}, ToVec4(look.tint)},
            nullptr,
            {}};
}

}  // namespace

MeshQueue::UploadedMesh::UploadedMesh(const Mesh& mesh, bool thin) {
    using Vertex = Mesh::Vertex;
    glBindVertexArray(vertexArray);
    Upload(vertices, mesh.Vertices(), GL_STATIC_DRAW);
    SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position), Per::Vertex);
    SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal), Per::Vertex);
    SetAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color), Per::Vertex);
    if (!thin) return;  // the shaders then read no quads

    ThinMesh parts = QuadsOf(mesh);
    Upload<QuadCorner>(quadCorners, parts.corners, GL_STATIC_DRAW);
    SetAttribute(FirstQuadLocation, 3, sizeof(QuadCorner), offsetof(QuadCorner, halfA), Per::Vertex);
    SetAttribute(FirstQuadLocation + 1, 3, sizeof(QuadCorner), offsetof(QuadCorner, halfB), Per::Vertex);
    SetAttribute(FirstQuadLocation + 2, 2, sizeof(QuadCorner), offsetof(QuadCorner, corner), Per::Vertex);
    Upload<GLuint>(indices, parts.indices, GL_DYNAMIC_DRAW, GL_ELEMENT_ARRAY_BUFFER);  // stays with the vertex array
    quads = std::move(parts.quads);
    wholeIndices = std::move(parts.indices);
}

GLuint MeshQueue::Item::VertexArray() const {
    return mesh->vertexArray;
}

std::span<const MeshQueue::Quad> MeshQueue::Item::Quads() const {
    return mesh->quads;
}

void MeshQueue::Gather(const Stage& stage, const View& view) {
    std::erase_if(uploaded, [](const auto& entry) { return entry.first.first.use_count() == 1; });

    items.clear();
    for (const MeshInstance* instance : stage.All<MeshInstance>()) {
        const MeshInstance::Settings& look = instance->Look();
        if (!look.mesh || (look.translucent && look.tint.a <= 0.0f)) continue;

        UploadedMesh& mesh = uploaded.try_emplace(std::pair(look.mesh, look.thin), *look.mesh, look.thin).first->second;
        Item item = Describe(*instance, view.Eye().position);
        item.mesh = &mesh;
        item.parts[static_cast<std::size_t>(Part::Whole)] = {0, mesh.wholeIndices.size()};
        if (std::isfinite(item.distance)) items.push_back(item);  // a NaN has no place in any order
    }
    std::ranges::sort(items, GoesBefore);
}

void MeshQueue::BeginSplit() {
    for (const Item& item : items) item.mesh->indicesOfFrame.clear();
}

void MeshQueue::SplitItem(Item& item) {
    std::vector<GLuint>& indices = item.mesh->indicesOfFrame;
    if (indices.empty()) indices = item.mesh->wholeIndices;  // first, where a draw before the split found them too
    const auto inPart = [](const QuadPlace& place, Part part) {
        return part == Part::Near ? place.near : part == Part::Unfaded ? place.unfaded : place.faded;
    };
    for (const Part part : {Part::Near, Part::Unfaded, Part::Faded}) {
        IndexRange& range = item.parts[static_cast<std::size_t>(part)];
        range.first = indices.size();
        const std::span<const Quad> quads = item.Quads();
        for (std::size_t i = 0; i < quads.size(); ++i) {
            if (!inPart(places[i], part)) continue;
            const auto quad = std::span(item.mesh->wholeIndices).subspan(quads[i].firstIndex, quads[i].indexCount);
            indices.insert(indices.end(), quad.begin(), quad.end());
        }
        range.count = indices.size() - range.first;
    }
}

void MeshQueue::EndSplit() {
    for (const Item& item : items) {
        std::vector<GLuint>& indices = item.mesh->indicesOfFrame;
        if (indices.empty()) continue;
        // Through a target that no vertex array keeps, so that none of them changes.
        Upload<GLuint>(item.mesh->indices, indices, GL_DYNAMIC_DRAW, GL_COPY_WRITE_BUFFER);
        indices.clear();
    }
}

void MeshQueue::Enqueue(const Item& item, Part part) {
    // The parts of two thin items are two lists of indices, so they cannot be drawn in one call.
    const bool alone = item.Look().thin && part != Part::Whole;
    if (runs.empty() || alone || StateOf(*runs.back().first) != StateOf(item)) {
        runs.push_back({&item, records.size(), 0});
    }
    records.push_back(item.record);
    ++runs.back().count;
}

void MeshQueue::DrawRun(DrawCalls& calls, const Run& run, Part part) const {
    const Item& item = *run.first;
    const IndexRange& range = item.parts[static_cast<std::size_t>(item.Look().thin ? part : Part::Whole)];
    if (item.Look().thin && range.count == 0) return;

    glBindVertexArray(item.VertexArray());
    SetInstanceAttributes<Record>(FirstRecordLocation, run.firstRecord);
    if (item.Look().thin) {
        calls.DrawIndexed(GL_TRIANGLES, range.first, range.count, run.count);
    } else {
        calls.Draw(GL_TRIANGLES, item.Look().mesh->Vertices().size(), run.count);
    }
}

}  // namespace GravenfoldGames::Host
