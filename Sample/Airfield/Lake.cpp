#include "Sample/Airfield/Lake.h"

#include "Platform/Media/MeshBuilder.h"
#include "Platform/Media/MeshInstance.h"
#include "Runtime/Core/ZAVT_BoundaryZone.h"
#include "Sample/Airfield/Layout.h"
#include "Sample/Palette.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using namespace Layout;

// In shares of the way from the middle to the waterline
constexpr float Deep = 0.7f;
constexpr float Beach = 1.07f;

/// 1 at the waterline, which is an ellipse with bays. `offset` is from the middle, in shares of the lake's reach.
float ShareToWaterline(Vec2 offset) {
    const float bearing = std::atan2(offset.y, offset.x);
    return glm::length(offset) / (0.84f + 0.1f * std::sin(3.0f * bearing + 1.0f) + 0.05f * std::sin(5.0f * bearing));
}

float ShareToWaterline(const Vec3& point) {
    return ShareToWaterline(Vec2(point.x - LakeCenter.x, point.z - LakeCenter.z) / LakeReach);
}

/// The band between two shares of the way to the waterline.
MeshBuilder Band(float inner, float outer) {
    constexpr int Sides = 56;
    const MeshBuilder::Ring rim =
        MeshBuilder::Ellipse({}, Axis::Forward * LakeReach.y, Axis::Right * LakeReach.x, Sides);
    const auto at = [&rim](std::size_t corner, float share) {
        const Vec3& spoke = rim[corner % Sides];
        return LakeCenter + spoke * (share / ShareToWaterline(LakeCenter + spoke));
    };
    MeshBuilder band;
    band.Paint(Palette::Sand);
    for (std::size_t i = 0; i < Sides; ++i) band.Quad(at(i, inner), at(i, outer), at(i + 1, outer), at(i + 1, inner));
    return band;
}

/// A zone is a box, so the water is covered by strips: one for each stretch of it along a line from south to north.
void AddWaterZones(SceneObject& lake) {
    constexpr float Width = 12.0f;  // m
    constexpr float Step = 1.0f;    // m
    constexpr float Height = 0.6f;  // m, half of it above the water
    for (float x = LakeCenter.x - LakeReach.x; x < LakeCenter.x + LakeReach.x; x += Width) {
        for (float z = LakeCenter.z - LakeReach.y; z < LakeCenter.z + LakeReach.y; z += Step) {
            const float shore = z;
            while (ShareToWaterline(Vec3(x, 0.0f, z)) < 1.0f) z += Step;
            if (z == shore) continue;
            lake.CreateChild("Water", {.position = {x, 0.0f, (shore + z) / 2.0f}, .scale = {Width, Height, z - shore}})
                .Add<ZAVT_BoundaryZone>({.zoneType = ZAVT_BoundaryZone::ZoneType::Water});
        }
    }
}

}  // namespace

bool IsInLake(const Vec3& point) {
    return ShareToWaterline(point) < Beach;
}

void AddLake(Scene& scene) {
    MeshBuilder water = Band(0.0f, Deep);
    water.Append(Band(Deep, 1.0f)).PaintCorners([](const Vec3& corner) {
        return Mix(Palette::DeepWater, Palette::Shallows, InverseLerp01(Deep, 1.0f, ShareToWaterline(corner)));
    });

    SceneObject& lake = scene.CreateObject("Lake");
    lake.Add<MeshInstance>({.mesh = Band(1.0f, Beach).Build(), .layer = 1, .grain01 = 0.4f});
    lake.Add<MeshInstance>({.mesh = water.Build(), .layer = 1, .gloss01 = 0.5f});
    AddWaterZones(lake);
}

}  // namespace GravenfoldGames::ZAVT::Sample
