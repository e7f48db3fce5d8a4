/*
 * Plants trees in three passes: woods, single trees among the buildings, and rows along the sides
 * of plots. Forester builds its few props once, and Plant picks one, scales it and merges it into
 * the Scenery, so the trees are seen only after Scenery::Show. All passes draw from one generator
 * with a fixed start, so an added, dropped or reordered draw changes the trees that come after it.
 */
#include "Sample/Airfield/Trees.h"

#include "Platform/Base/Random.h"
#include "Sample/Airfield/Farmland.h"
#include "Sample/Airfield/Lake.h"
#include "Sample/Airfield/Layout.h"
#include "Sample/Palette.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using namespace Layout;
using Ends = MeshBuilder::Ends;

// A tree is about 12 m tall before it is scaled. There are many of them, so every triangle counts.

MeshBuilder::Ring Girth(float height, float radius, int sides) {
    return MeshBuilder::Ellipse(Axis::Up * height, Axis::Right * radius, Axis::Forward * radius, sides);
}

// The top is left open, since both crowns begin below its 3.4 m and hide it.
Prop Trunk() {
    Prop tree;
    tree.mesh.Paint(Palette::Bark).Loft({Girth(0.0f, 0.5f, 3), Girth(3.4f, 0.35f, 3)}, Ends::Open);
    return tree;
}

Prop Spruce(const Color& needles) {
    Prop tree = Trunk();
    tree.mesh.Paint(needles).Cone(Axis::Up * 1.8f, Axis::Up * 9.5f, 3.3f, 5);
    tree.mesh.Paint(Palette::Shaded(needles, 1.1f)).Loft({Girth(6.0f, 2.4f, 5), Girth(13.0f, 0.0f, 5)}, Ends::Open);
    // Reaches from the ground to 11 m and is 2.8 m wide, so the tip at 13 m and the outer branches
    // are not solid.
    tree.solids.push_back({.position = Axis::Up * 5.5f, .scale = {2.8f, 11.0f, 2.8f}});
    return tree;
}

Prop Oak(const Color& leaves) {
    Prop tree = Trunk();
    tree.mesh.Paint(leaves).Loft(
        {Girth(2.4f, 0.0f, 6), Girth(4.4f, 3.9f, 6), Girth(8.0f, 3.4f, 6), Girth(10.2f, 0.0f, 6)}, Ends::Open);
    tree.solids.push_back({.position = Axis::Up * 4.6f, .scale = {5.0f, 9.2f, 5.0f}});
    return tree;
}

bool IsOpenCountry(const Vec3& spot) {
    constexpr float Verge = 9.0f;  // m from the middle of a road
    const Vec3 fromVillage = glm::abs(spot - VillageCenter);
    // Both roads count as endless strips, one through the village centre along x, the other along
    // z at AirfieldReach.x. A spot 8.9 m from the middle is refused, one at 9 m is not.
    const bool onRoad = fromVillage.z < Verge || std::abs(spot.x - AirfieldReach.x) < Verge;
    const bool inVillage = fromVillage.x < VillageReach.x && fromVillage.z < VillageReach.y;
    return !IsOnAirfield(spot) && !onRoad && !inVillage && !IsInLake(spot);
}

class Forester {
public:
    explicit Forester(Scenery& target) : scenery(target) {
        for (const Color& needles : Palette::Needles) spruces.push_back(Spruce(needles));
        for (const Color& leaves : Palette::Leaves) oaks.push_back(Oak(leaves));
    }

    void Plant(const Vec3& spot, float spruceShare01) {
        const std::vector<Prop>& kinds = random.Next01() < spruceShare01 ? spruces : oaks;
        const Prop& tree = kinds[random.Below(kinds.size())];
        // One factor for all three axes, as Scenery::Place demands. A spruce of 13 m comes out
        // between 9.75 and 16.25 m.
        scenery.Place(tree, {.position = spot, .scale = Vec3(random.Between(0.75f, 1.25f))});
    }

    /// On a sunflower's spiral, which fills a disc evenly without showing rows.
    void PlantWood(const Vec3& center, int trees) {
        constexpr float GoldenAngle = 137.508f, Spacing = 6.5f;  // degrees, m
        for (float i = 0.0f; i < static_cast<float>(trees); ++i) {
            // The square root gives each tree the same share of ground: tree 4 stands 13 m out,
            // tree 100 stands 65 m out.
            const Vec3 spoke = Euler(0.0f, i * GoldenAngle, 0.0f) * Axis::Forward * (Spacing * std::sqrt(i));
            // Stretches the disc into an oval, so 65 m becomes 84.5 m along x but 55.25 m along z.
            const Vec3 spot = center + spoke * Vec3(1.3f, 0.0f, 0.85f) + Stray();
            // A refused spot is not tried again, so a wood that touches a road or the lake has
            // fewer trees than asked for.
            if (IsOpenCountry(spot)) Plant(spot, 0.75f);
        }
    }

    void PlantSomeHedgerows() {
        constexpr float Share = 0.17f;  // of the plots' sides
        for (int east = 1 - PlotsToTheEdge; east < PlotsToTheEdge - 1; ++east) {
            for (int north = 1 - PlotsToTheEdge; north < PlotsToTheEdge - 1; ++north) {
                // Each corner looks only to its next neighbours east and north, so a side shared
                // by two plots is drawn for once.
                for (const Vec3& end : {PlotCorner(east + 1, north), PlotCorner(east, north + 1)}) {
                    if (random.Next01() < Share) PlantRow(PlotCorner(east, north), end);
                }
            }
        }
    }

    void PlantRow(const Vec3& from, const Vec3& to) {
        // Steps are shares of the side, not metres, so a row has about 5 to 14 spots however long
        // it is.
        for (float along = 0.05f; along < 1.0f; along += random.Between(0.07f, 0.2f)) {
            const Vec3 spot = Lerp(from, to, along) + Stray();
            if (IsOpenCountry(spot)) Plant(spot, 0.1f);
        }
    }

private:
    // Up to 3 m sideways; the projection takes out the height, which keeps trees on the ground.
    Vec3 Stray() { return ProjectOnPlane(random.InUnitBall(), Axis::Up) * 3.0f; }

    Scenery& scenery;
    std::vector<Prop> spruces, oaks;
    Random random{11};
};

}  // namespace

void PlantTrees(Scenery& scenery) {
    constexpr Vec3 AmongTheBuildings[] = {{-88, 0, 92},  {-97, 0, 80},  {-92, 0, 20}, {-78, 0, 8}, {-101, 0, 48},
                                          {92, 0, 74},   {99, 0, 58},   {90, 0, 44},  {62, 0, 14}, {74, 0, 8},
                                          {-52, 0, -44}, {-40, 0, -55}, {46, 0, -48}, {58, 0, -38}};

    Forester forester(scenery);
    for (const auto& [center, trees] : Woods) forester.PlantWood(center, trees);
    // These spots skip IsOpenCountry, so check a new one by hand against whatever stands there.
    for (const Vec3& spot : AmongTheBuildings) forester.Plant(spot, 0.3f);
    forester.PlantSomeHedgerows();
}

}  // namespace GravenfoldGames::ZAVT::Sample
