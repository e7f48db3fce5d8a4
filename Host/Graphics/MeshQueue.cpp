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
layout(location = 7) in vec3 quadMiddle;
layout(location = 8) in vec3 quadHalfA;
layout(location = 9) in vec3 quadHalfB;
layout(location = 10) in vec2 quadCorner;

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

/// What a vertex of a thin mesh knows of its quad. A triangle that is not half of a quad has a quad of no size, and
/// is drawn as it is.
struct QuadCorner {
    Vec3 middle, halfA, halfB;
    Vec2 corner;  ///< -1 or 1 along each
};

std::vector<QuadCorner> QuadsOf(const Mesh& mesh) {
    const std::span<const Mesh::Vertex> vertices = mesh.Vertices();
    std::vector<QuadCorner> quads(vertices.size(), {Vec3(0.0f), Vec3(0.0f), Vec3(0.0f), Vec2(1.0f)});
    for (std::size_t i = 0; i + 6 <= vertices.size();) {
        const auto at = [&](std::size_t k) { return vertices[i + k].position; };
        // The quad a, b, c, d as the triangles a, b, c and a, c, d, or turned over, as a, c, b and a, d, c.
        const bool upright = at(4) == at(2), turned = at(5) == at(1);
        if (at(3) != at(0) || upright == turned) {
            i += 3;
            continue;
        }
        const std::array<std::size_t, 6> cornerOf =
            upright ? std::array<std::size_t, 6>{0, 1, 2, 0, 2, 3} : std::array<std::size_t, 6>{0, 2, 1, 0, 3, 2};
        const Vec3 a = at(0), c = at(upright ? 2 : 1), b = at(upright ? 1 : 2), d = at(upright ? 5 : 4);
        const Vec3 middle = 0.25f * (a + b + c + d), halfA = 0.25f * (c + d - a - b), halfB = 0.25f * (d + a - b - c);
        const Vec2 corners[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
        for (const std::size_t corner : cornerOf) quads[i++] = {middle, halfA, halfB, corners[corner]};
    }
    return quads;
}

/// Items that agree in this can share a call.
auto StateOf(const Item& item) {
    const MeshInstance::Settings& look = item.Look();
    return std::tuple(item.vertexArray, look.layer, look.translucent, look.thin, look.unlit, look.doubleSided,
                      look.gloss01 > 0.0f, look.grain01 > 0.0f);
}

/// Opaque things go from small to large and from near to far, so that few pixels are shaded only to be covered: the
/// ground comes last. Translucent ones follow, from far to near.
bool GoesBefore(const Item& a, const Item& b) {
    if (a.Look().translucent != b.Look().translucent) return b.Look().translucent;
    if (a.Look().translucent) return std::tuple(b.distance, StateOf(a)) < std::tuple(a.distance, StateOf(b));
    if (a.vertexArray != b.vertexArray) {
        return std::pair(a.Look().mesh->Radius(), a.vertexArray) < std::pair(b.Look().mesh->Radius(), b.vertexArray);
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

Item Describe(const MeshInstance& instance, GLuint vertexArray, const Vec3& eye) {
    const MeshInstance::Settings& look = instance.Look();
    Transform pose = instance.Object().WorldTransform();
    pose.position -= eye;
    const Bounds bounds{pose.TransformPoint(look.mesh->Center()),
                        look.mesh->Radius() * std::max({pose.scale.x, pose.scale.y, pose.scale.z})};
    const Quat& q = pose.rotation;
    return {&instance,
            vertexArray,
            bounds,
            LowestOf(*look.mesh, pose),
            glm::length(bounds.center),
            {{pose.position, look.gloss01}, {q.x, q.y, q.z, q.w}, {pose.scale, look.grain01}, ToVec4(look.tint)}};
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

    Upload<QuadCorner>(quads, QuadsOf(mesh), GL_STATIC_DRAW);
    SetAttribute(FirstQuadLocation, 3, sizeof(QuadCorner), offsetof(QuadCorner, middle), Per::Vertex);
    SetAttribute(FirstQuadLocation + 1, 3, sizeof(QuadCorner), offsetof(QuadCorner, halfA), Per::Vertex);
    SetAttribute(FirstQuadLocation + 2, 3, sizeof(QuadCorner), offsetof(QuadCorner, halfB), Per::Vertex);
    SetAttribute(FirstQuadLocation + 3, 2, sizeof(QuadCorner), offsetof(QuadCorner, corner), Per::Vertex);
}

void MeshQueue::Gather(const Stage& stage, const View& view) {
    std::erase_if(uploaded, [](const auto& entry) { return entry.first.first.use_count() == 1; });

    items.clear();
    for (const MeshInstance* instance : stage.All<MeshInstance>()) {
        const MeshInstance::Settings& look = instance->Look();
        if (!look.mesh || (look.translucent && look.tint.a <= 0.0f)) continue;

        const UploadedMesh& mesh =
            uploaded.try_emplace(std::pair(look.mesh, look.thin), *look.mesh, look.thin).first->second;
        const Item item = Describe(*instance, mesh.vertexArray, view.Eye().position);
        if (std::isfinite(item.distance)) items.push_back(item);  // a NaN has no place in any order
    }
    std::ranges::sort(items, GoesBefore);
}

void MeshQueue::Enqueue(const Item& item) {
    if (runs.empty() || StateOf(*runs.back().first) != StateOf(item)) runs.push_back({&item, records.size(), 0});
    records.push_back(item.record);
    ++runs.back().count;
}

void MeshQueue::DrawRun(DrawCalls& calls, const Run& run) const {
    glBindVertexArray(run.first->vertexArray);
    SetInstanceAttributes<Record>(FirstRecordLocation, run.firstRecord);
    calls.Draw(GL_TRIANGLES, run.first->Look().mesh->Vertices().size(), run.count);
}

}  // namespace GravenfoldGames::Host
