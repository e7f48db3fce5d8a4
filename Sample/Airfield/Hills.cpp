/*
 * Fills the space between the plain's square edge and a far circle with a mesh of rings and
 * spokes. Corner works out each point from its indices alone, so that neighbouring facets, even in
 * different sectors, meet without any shared list of points. HeightAt raises the point, and
 * CoverAt then colours each facet by the height of its middle.
 */
#include "Sample/Airfield/Hills.h"

#include "Platform/Base/Noise.h"
#include "Platform/Base/Random.h"
#include "Platform/Media/MeshBuilder.h"
#include "Platform/Media/MeshInstance.h"
#include "Sample/Airfield/Layout.h"
#include "Sample/Palette.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

constexpr int Spokes = 128;  // a multiple of 8, so that one meets each corner of the plain
constexpr int Rings = 16;
constexpr float OuterRadius = 4600.0f;  // m

/// m. `outward01` runs from the edge of the plain to the edge of the world.
float HeightAt(const Vec3& point, float outward01) {
    constexpr float HillHeight = 160.0f, HillSpacing = 520.0f;   // m
    constexpr float PeakHeight = 720.0f, PeakSpacing = 1250.0f;  // m

    const float hills = PerlinNoise(point.x / HillSpacing, point.z / HillSpacing);
    // Highest where the noise is 0.5 and falling off to both sides, which turns its middle contour
    // into sharp crests.
    const float ridges =
        1.0f - 2.0f * std::abs(PerlinNoise(point.x / PeakSpacing + 7.3f, point.z / PeakSpacing) - 0.5f);
    // Mountains start a quarter of the way out, are full from 0.8 to 0.85 and sink again towards
    // the rim. The hills' own factor is 0 at the plain, so the foot stays level with it.
    const float range = InverseLerp01(0.25f, 0.8f, outward01) * InverseLerp01(1.0f, 0.85f, outward01);
    return HillHeight * hills * hills * InverseLerp01(0.0f, 0.12f, outward01) +
           PeakHeight * range * ridges * ridges * (0.45f + 0.8f * hills);
}

/// The innermost ring is the plain's square edge, and the outermost is a circle.
Vec3 Corner(int spoke, int ring) {
    // The last sector asks for spoke 128, which must be the very same point as spoke 0 to close
    // the ring.
    spoke %= Spokes;
    Random random(static_cast<std::uint64_t>(ring * Spokes + spoke));
    // Less than half a step either way, so neighbouring rings and spokes can't change places. Ring
    // 0 stays exact to fit the plain.
    const Vec3 askew = ring == 0 ? Vec3(0.0f) : random.InUnitBall() * 0.45f;

    const Vec3 outward = Euler(0.0f, 360.0f * (static_cast<float>(spoke) + askew.x) / Spokes, 0.0f) * Axis::Forward;
    // The power packs the rings closer near the plain: ring 8 of 16 lies at 0.41 of the way, not
    // at half.
    const float outward01 = std::pow((static_cast<float>(ring) + askew.z) / Rings, 1.3f);
    // 1050 m straight ahead, but 1485 m towards a corner of the square.
    const float toFoot = Layout::PlainReach / std::max(std::abs(outward.x), std::abs(outward.z));
    const Vec3 point = outward * Lerp(toFoot, OuterRadius, outward01);
    return point + Axis::Up * HeightAt(point, outward01);
}

Color CoverAt(const Vec3& point) {
    constexpr float TreeLine = 230.0f, SnowLine = 420.0f;  // m
    constexpr float WoodSpacing = 330.0f;                  // m
    const float chance = PerlinNoise(point.x / WoodSpacing, point.z / WoodSpacing + 3.1f);
    // Chance makes the lines waver: snow starts at 336 m where it is 1, but at 560 m where it is
    // 0.
    const float height = point.y * (0.75f + 0.5f * chance);
    if (height > SnowLine) return Palette::Snow;

    const Color green = Mix(Palette::Pasture, Palette::Forest, InverseLerp01(0.5f, 0.6f, chance + height / 600.0f));
    return Mix(green, Palette::Rock, InverseLerp01(0.8f * TreeLine, 1.2f * TreeLine, height));
}

}  // namespace

void AddHills(Scene& scene) {
    constexpr int Sectors = 8;  // so that those behind the camera are skipped
    SceneObject& hills = scene.CreateObject("Hills");
    for (int sector = 0; sector < Sectors; ++sector) {
        MeshBuilder mesh;
        const auto facet = [&mesh](const Vec3& a, const Vec3& b, const Vec3& c) {
            mesh.Paint(CoverAt((a + b + c) / 3.0f)).Triangle(a, b, c);
        };
        for (int ring = 0; ring < Rings; ++ring) {
            for (int spoke = sector * Spokes / Sectors; spoke < (sector + 1) * Spokes / Sectors; ++spoke) {
                facet(Corner(spoke, ring), Corner(spoke, ring + 1), Corner(spoke + 1, ring + 1));
                facet(Corner(spoke, ring), Corner(spoke + 1, ring + 1), Corner(spoke + 1, ring));
            }
        }
        hills.Add<MeshInstance>({.mesh = mesh.Build()});
    }
}

}  // namespace GravenfoldGames::ZAVT::Sample
