/*
 * Paints runway, apron, taxiways, pads and roads as flat shapes into three meshes, which become
 * layers 1 to 3 of a single object. The shapes of a place share one height, so the layer, not the
 * height, decides what covers what. A colour set with Paint holds for the shapes that follow in
 * that mesh, and each Add function sets its own before it draws.
 */
#include "Sample/Airfield/Paving.h"

#include "Platform/Base/Random.h"
#include "Platform/Media/MeshBuilder.h"
#include "Platform/Media/MeshInstance.h"
#include "Sample/Airfield/Lake.h"
#include "Sample/Airfield/Layout.h"
#include "Sample/Palette.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using namespace Layout;

constexpr float TaxiwayWidth = 11.0f;  // m
constexpr float LineWidth = 0.3f;      // m

/// From the bottom up. Nothing overlaps within a layer unless it has the same colour.
struct Layers {
    MeshBuilder surface, pads, paint;
};

/// A straight band on the ground.
void Strip(MeshBuilder& layer, const Vec3& from, const Vec3& to, float width) {
    // The direction comes from the two ends, so they must not coincide.
    const Vec3 right = LookRotation(to - from) * Axis::Right * (width / 2.0f);
    layer.Quad(from - right, to - right, to + right, from + right);
}

void Dashes(MeshBuilder& layer, const Vec3& from, const Vec3& to, float width, float dashLength) {
    const Vec3 dash = glm::normalize(to - from) * dashLength;
    const float count = glm::distance(from, to) / dashLength;
    // Every other length is painted, and a dash that wouldn't fit whole is left out. The runway's
    // 313 m hold 22.4 lengths of 14 m, which gives 11 dashes.
    for (float i = 0.0f; i + 1.0f <= count; i += 2.0f) Strip(layer, from + dash * i, from + dash * (i + 1.0f), width);
}

void AddRunway(Layers& layers) {
    constexpr Vec2 Reach = RunwaySize / 2.0f;
    layers.surface.Paint(Palette::Asphalt).Patch(RunwayCenter, RunwaySize);

    // Drawn around the origin, then mirrored and moved to the runway, so that both ends match.
    MeshBuilder eastHalf;
    eastHalf.Paint(Palette::WhitePaint);
    // Starting 7 m out, half a gap, makes the gap across the middle 14 m like the others. The line
    // stops short of the threshold bars, which begin at 331 m.
    Dashes(eastHalf, Axis::Right * 7.0f, Axis::Right * (Reach.x - 40.0f), 0.9f, 14.0f);
    for (const float side : {-1.0f, 1.0f}) {
        eastHalf.Patch({Reach.x / 2.0f, 0.0f, side * (Reach.y - 1.0f)}, {Reach.x, 0.6f});  // edge line
        eastHalf.Patch({Reach.x - 110.0f, 0.0f, side * 7.0f}, {30.0f, 4.0f});              // aiming point
        for (const float z : {2.0f, 5.0f, 8.0f, 11.0f}) {
            eastHalf.Patch({Reach.x - 17.0f, 0.0f, side * z}, {24.0f, 1.6f});  // threshold
        }
    }
    layers.paint.Append(eastHalf.Mirror(), {RunwayCenter});
}

void AddApron(Layers& layers) {
    constexpr float Slab = 8.0f;  // m
    Random random(3);
    // Slabs are placed by their centres, x from -44 to 44. The apron's sides must be multiples of
    // 8 m, or the slabs no longer end at its edges.
    for (float x = (Slab - ApronSize.x) / 2.0f; x < ApronSize.x / 2.0f; x += Slab) {
        for (float z = (Slab - ApronSize.y) / 2.0f; z < ApronSize.y / 2.0f; z += Slab) {
            layers.surface.Paint(Palette::Shaded(Palette::Concrete, random.Between(0.93f, 1.03f)))
                .Patch(ApronCenter + Vec3(x, 0.0f, z), Vec2(Slab));
        }
    }
}

void AddTaxiways(Layers& layers) {
    constexpr float PathWidth = 4.0f;  // m
    constexpr float ApronSouth = ApronCenter.z - ApronSize.y / 2.0f, ApronNorth = ApronSouth + ApronSize.y;
    constexpr float RunwaySouth = RunwayCenter.z - RunwaySize.y / 2.0f;

    layers.surface.Paint(Palette::Asphalt);
    layers.paint.Paint(Palette::YellowPaint);
    for (const float x : {-ApronSize.x / 4.0f, ApronSize.x / 4.0f}) {
        // Asphalt begins only at the apron's north edge, since both are in the same layer with
        // different colours. The yellow line, a layer higher, can run on to the apron's middle.
        Strip(layers.surface, {x, 0.0f, ApronNorth}, {x, 0.0f, RunwaySouth}, TaxiwayWidth);
        Strip(layers.paint, {x, 0.0f, ApronCenter.z}, {x, 0.0f, RunwaySouth}, LineWidth);
        layers.paint.Patch({x, 0.0f, RunwaySouth - 8.0f}, {TaxiwayWidth, 2.0f * LineWidth});  // holding point
    }
    layers.paint.Patch(ApronCenter, {ApronSize.x, LineWidth});

    for (const Vec3& pad : {HomePad, ParkingPad, VisitorsPad}) {
        // The path starts under the pad's concrete rim. At the path's edges, 2 m off the middle,
        // the rim reaches out only 7.75 m, so a start at 8 m would leave slivers of grass.
        Strip(layers.surface, pad + Axis::Forward * PadRadius, {pad.x, 0.0f, ApronSouth}, PathWidth);
        Dashes(layers.paint, pad + Axis::Forward * (PadRadius + 2.0f), {pad.x, 0.0f, ApronCenter.z}, LineWidth, 2.0f);
    }
}

void AddPad(Layers& layers, const Vec3& center) {
    constexpr int Sides = 56;
    constexpr Vec2 Letter{3.2f, 4.6f};  // m
    constexpr float Stroke = 0.65f;     // m

    layers.pads.Paint(Palette::PadGreen).Disc(center, PadRadius, 0.0f, Sides);
    // A ring that begins where the green disc ends, as both are in one layer.
    layers.pads.Paint(Palette::Concrete).Disc(center, PadRadius + 1.0f, PadRadius, Sides);
    layers.paint.Paint(Palette::YellowPaint).Disc(center, 0.76f * PadRadius, 0.69f * PadRadius, Sides);
    layers.paint.Paint(Palette::WhitePaint).Disc(center, PadRadius, 0.97f * PadRadius, Sides);
    // The bar of an H. It ends in the middle of each upright, and the uprights' outer sides are
    // then 3.2 m apart.
    layers.paint.Patch(center, {Letter.x - Stroke, Stroke});
    for (const float side : {-1.0f, 1.0f}) {
        layers.paint.Patch(center + Axis::Right * (side * (Letter.x - Stroke) / 2.0f), {Stroke, Letter.y});
    }
}

void AddRoads(Layers& layers) {
    constexpr float Width = 7.0f;  // m
    constexpr float LaneX = AirfieldReach.x, LaneZ = 39.0f;

    // Walks west in steps of a metre to find where the road ends at the shore. The second
    // condition ends the walk at the lake's middle even if the road's line misses the water.
    Vec3 beach = VillageCenter;
    while (!IsInLake(beach) && beach.x > LakeCenter.x) beach -= Axis::Right;

    // The roads may cross because they share their colours. The last one, 7 m wide around z = 39,
    // meets the apron's east side, which begins at z = 35.
    const std::pair<Vec3, Vec3> roads[] = {
        {beach, {PlainReach, 0.0f, VillageCenter.z}},
        {{LaneX, 0.0f, VillageCenter.z}, {LaneX, 0.0f, -PlainReach}},
        {{LaneX, 0.0f, LaneZ}, {ApronSize.x / 2.0f, 0.0f, LaneZ}},
    };
    for (const auto& [from, to] : roads) {
        Strip(layers.surface.Paint(Palette::Asphalt), from, to, Width);
        Dashes(layers.paint.Paint(Palette::WhitePaint), from, to, LineWidth, 6.0f);
    }
}

}  // namespace

void AddPaving(Scene& scene) {
    Layers layers;
    AddRunway(layers);
    AddApron(layers);
    AddTaxiways(layers);
    // The roof pad is drawn like the others but gets no path in AddTaxiways, as it lies 11 m up.
    for (const Vec3& pad : {HomePad, ParkingPad, VisitorsPad, RoofPad}) AddPad(layers, pad);
    AddRoads(layers);

    SceneObject& paving = scene.CreateObject("Paving");
    paving.Add<MeshInstance>({.mesh = layers.surface.Build(), .layer = 1, .grain01 = 0.3f});
    paving.Add<MeshInstance>({.mesh = layers.pads.Build(), .layer = 2, .grain01 = 0.3f});
    paving.Add<MeshInstance>({.mesh = layers.paint.Build(), .layer = 3, .thin = true});
}

}  // namespace GravenfoldGames::ZAVT::Sample
