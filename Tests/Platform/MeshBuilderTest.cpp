/*
 * Judges built meshes by their vertices alone: which way single faces look, and whether solids
 * enclose the volume that geometry predicts. The second test leans on the winding rule that the
 * first one settles, since a face turned inward takes away from the sum in EnclosedVolume.
 */
#include <numbers>

#include "Platform/Media/MeshBuilder.h"
#include "Tests/Support/Matchers.h"

namespace GravenfoldGames {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// By the divergence theorem. It comes out right only if the surface is closed and every face looks outward.
float EnclosedVolume(const Mesh& mesh) {
    const auto v = mesh.Vertices();
    float volume = 0.0f;
    for (std::size_t i = 0; i < v.size(); i += 3) {
        const float area =
            glm::length(glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position));
        // The length of the cross product is twice the triangle's area, so the 6 is that 2 times
        // the 3 of a pyramid's volume.
        volume += glm::dot(v[i].position, v[i].normal) * area / 6.0f;
    }
    return volume;
}

TEST(MeshBuilderTest, AFaceLooksTowardWhoeverSeesItsCornersRunClockwise) {
    // Seen from behind the origin, looking forward: bottom left, top left, bottom right.
    const auto wall = MeshBuilder().Triangle({0, 0, 5}, {0, 1, 5}, {1, 0, 5}).Build();
    EXPECT_THAT(wall->Vertices()[0].normal, IsNear(-Axis::Forward));

    const auto floor = MeshBuilder().Patch({}, {2, 3}).Disc({}, 2, 1, 6).Disc({}, 1, 0, 6).Build();
    // Two triangles for the patch, two for each of the ring's 6 segments, and one for each segment
    // of the full disc, whose inner radius is 0.
    EXPECT_EQ(floor->Vertices().size(), 3u * (2 + 12 + 6));
    for (const auto& vertex : floor->Vertices()) EXPECT_THAT(vertex.normal, IsNear(Axis::Up));
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutward) {
    const Vec3 at{3, 4, 5};
    // A square with half diagonals of 1 and so an area of 2; over a length of 3 that encloses 6. A
    // turn of -1 reverses the order of its corners.
    const auto square = [&](float z, float turn) {
        return MeshBuilder::Ellipse(at + Axis::Forward * z, Axis::Right, Axis::Up * turn, 4);
    };
    const struct {
        const char* name;
        MeshBuilder model;
        // The scale 2 · -3 · 1 of the appended box has a negative product, which turns a solid
        // inside out unless the winding is swapped.
        float volume;
    } cases[] = {
        {"box", MeshBuilder().Box(at, {1, 2, 3}, Euler(10, 20, 30)), 6},
        {"upright cylinder", MeshBuilder().Cylinder(at, at + Vec3(0, 2, 0), 1, 64), 2 * Pi},
        {"cone", MeshBuilder().Cone(at, at - Vec3(3, 0, 0), 1, 64), Pi},
        {"ellipsoid", MeshBuilder().Ellipsoid(at, {1, 2, 3}, 64), 8 * Pi},
        {"loft", MeshBuilder().Loft({square(0, 1), square(1, 1), square(3, 1)}), 6},
        {"loft the other way round", MeshBuilder().Loft({square(0, -1), square(3, -1)}), 6},
        {"mirrored", MeshBuilder().Box(at, {1, 2, 3}).Mirror(), 12},
        {"appended", MeshBuilder().Append(MeshBuilder().Box(at, {1, 1, 1}), {at, Euler(0, 40, 0), {2, -3, 1}}), 6},
    };
    for (const auto& [name, model, volume] : cases) {
        const auto mesh = model.Build();
        EXPECT_NEAR(EnclosedVolume(*mesh), volume, volume * 0.01f) << name;
        for (const auto& vertex : mesh->Vertices()) {
            ASSERT_LE(glm::distance(vertex.position, mesh->Center()), mesh->Radius()) << name;
            ASSERT_TRUE(glm::all(glm::lessThanEqual(mesh->Low(), vertex.position)) &&
                        glm::all(glm::lessThanEqual(vertex.position, mesh->High())))
                << name;
        }
    }
    EXPECT_THROW(MeshBuilder().Loft({square(0, 1), {at, at, at}}), std::invalid_argument);
}

}  // namespace
}  // namespace GravenfoldGames
