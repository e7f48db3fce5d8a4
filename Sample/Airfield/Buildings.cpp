/*
 * Builds each house, hangar, tower or other structure as a Prop around its own origin, with its
 * foot at height 0, and hands it to the Scenery with a position and a heading. A Prop carries a
 * mesh to look at and a list of box solids, and details drawn straight into the mesh add nothing
 * to that list. Gabled and AddWindows make the shell that hangars, houses and the church share.
 * The village draws its sizes, spots and headings from one generator with a fixed seed, so the
 * order of the draws decides how it looks.
 */
#include "Sample/Airfield/Buildings.h"

#include "Platform/Base/Random.h"
#include "Sample/Airfield/Layout.h"
#include "Sample/Palette.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using namespace Layout;

// Every building faces +z. Doors and windows stand this far proud of their wall, which keeps them from flickering.
constexpr float Relief = 0.15f;  // m

/// Walls of that size under a gabled roof whose ridge runs along z.
Prop Gabled(const Vec3& size, float roofRise, const Color& walls, const Color& roof) {
    constexpr float Overhang = 0.6f, RoofThickness = 0.35f;  // m
    const Vec3 half = size / 2.0f;

    Prop building;
    building.Block(walls, Axis::Up * half.y, size);
    const auto gable = [&](float z) {
        return MeshBuilder::Ring{{-half.x, size.y, z}, {0.0f, size.y + roofRise, z}, {half.x, size.y, z}};
    };
    building.mesh.Loft({gable(-half.z), gable(half.z)});

    // Under each side of the roof a solid reaches down past the middle of the loft, so that nothing gets in through
    // a gable. It stays inside the roof's outline as long as the roof is lower than it is half wide.
    const float rafter = std::hypot(half.x, roofRise);
    // For a hangar, 11 m half wide with a roof rise of 3.4 m, the rafter is 11.5 m and this depth
    // 3.25 m.
    const float loftDepth = half.x * roofRise / rafter;  // m from the rafter to the middle of the ceiling, square to it
    const Vec3 ridge = Axis::Up * (size.y + roofRise);
    for (const float side : {-1.0f, 1.0f}) {
        const Quat pitch = Euler(0.0f, 0.0f, -side * std::atan2(roofRise, half.x) * RadToDeg);
        const float slope = rafter + Overhang;
        // The slab starts at the ridge, so its middle lies half a slope down the pitch and the
        // whole overhang ends up beyond the eaves.
        building.Block(roof, ridge + pitch * Axis::Right * (side * slope / 2.0f),
                       {slope, RoofThickness, size.z + 2.0f * Overhang}, pitch);
        building.solids.push_back(
            {.position = ridge + pitch * (Axis::Right * (side * rafter) + Axis::Down * loftDepth) / 2.0f,
             .rotation = pitch,
             .scale = {rafter, loftDepth, size.z}});
    }
    return building;
}

/// A row of windows that shows on both flanks of a building.
void AddWindows(Prop& building, const Vec3& walls, float height, Vec2 pane, int count) {
    building.mesh.Paint(Palette::Window);
    for (int i = 0; i < count; ++i) {
        // Centres the panes in equal shares of the wall: five on 26 m stand at -10.4, -5.2, 0, 5.2
        // and 10.4.
        const float z = walls.z * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f);
        // One box runs right through the building and sticks out on both sides, so a single box
        // makes two windows. The pane's width lies along z.
        building.mesh.Box({0.0f, height, z}, {walls.x + Relief, pane.y, pane.x});
    }
}

Prop Hangar(const Color& roof) {
    constexpr Vec3 Walls{22.0f, 7.0f, 26.0f};
    constexpr Vec3 DoorLeaf{3.0f, 5.6f, 2.0f * Relief};
    Prop hangar = Gabled(Walls, 3.4f, Palette::Cladding, roof);
    AddWindows(hangar, Walls, 4.8f, {3.2f, 1.3f}, 5);

    // Six leaves of 3 m, centred at x from -7.5 to 7.5. The middle two are only painted dark to
    // look like an open door; the wall behind them is whole.
    for (int leaf = 0; leaf < 6; ++leaf) {
        const bool open = leaf == 2 || leaf == 3;
        hangar.mesh.Paint(open ? Palette::Graphite : Palette::Shaded(roof, leaf % 2 == 0 ? 1.0f : 0.9f))
            .Box({(static_cast<float>(leaf) - 2.5f) * DoorLeaf.x, DoorLeaf.y / 2.0f, Walls.z / 2.0f}, DoorLeaf);
    }
    hangar.mesh.Paint(Palette::WhitePaint).Box({0.0f, DoorLeaf.y + 0.3f, Walls.z / 2.0f}, {20.0f, 0.6f, 0.6f});
    return hangar;
}

Prop Tower() {
    // Gallery comes to 15 m and Roof to 19.2 m. The parts above the shaft are placed from these
    // two, so another storey height moves them along.
    constexpr float Storey = 3.0f, Gallery = 5.0f * Storey, Roof = Gallery + 4.2f;  // m
    Prop tower;
    for (int storey = 0; storey < 5; ++storey) {
        tower.Block(storey % 2 == 0 ? Palette::Plaster : Palette::SignalRed,
                    Axis::Up * (Storey * (static_cast<float>(storey) + 0.5f)), {4.4f, Storey, 4.4f});
    }
    tower.mesh.Paint(Palette::Plaster)
        .Taper(Axis::Up * (Gallery - 1.0f), Axis::Up * Gallery, 3.2f, 5.0f)
        .Cylinder(Axis::Up * Gallery, Axis::Up * (Gallery + 1.0f), 5.0f)
        .Paint(Palette::Window)
        .Taper(Axis::Up * (Gallery + 1.0f), Axis::Up * (Roof - 0.6f), 3.9f, 4.7f)
        .Paint(Palette::SignalRed)
        .Cylinder(Axis::Up * (Roof - 0.6f), Axis::Up * Roof, 5.2f)
        .Paint(Palette::Steel)
        .Taper({2.5f, Roof, 2.5f}, {2.5f, Roof + 5.0f, 2.5f}, 0.16f, 0.06f, 4)
        .Paint(Palette::Graphite)
        .Box({0.0f, 1.1f, 2.2f}, {1.3f, 2.2f, Relief});
    // One box stands in for the round cabin. Its sides, 4.3 m out, lie within the gallery's 5 m
    // radius, while its corners reach 6.1 m.
    tower.solids.push_back({.position = Axis::Up * ((Gallery + Roof) / 2.0f), .scale = {8.6f, Roof - Gallery, 8.6f}});
    return tower;
}

/// The top of its deck is at the height of the roof pad.
Prop Terminal() {
    constexpr float Deck = 0.7f;  // m thick
    constexpr Vec3 Walls{22.0f, RoofPad.y - Deck, 22.0f};
    Prop terminal;
    terminal.Block(Palette::Plaster, Axis::Up * (Walls.y / 2.0f), Walls);

    // Built apart so that the same rows can be added twice, the second time turned by 90 degrees.
    // That fits only because the walls are square in plan.
    Prop windows;
    for (const float height : {2.0f, 5.2f, 8.4f}) AddWindows(windows, Walls, height, {3.2f, 1.7f}, 5);
    terminal.mesh.Append(windows.mesh).Append(windows.mesh, {.rotation = Euler(0.0f, 90.0f, 0.0f)});
    terminal.Block(Palette::SignalRed, {-Walls.x / 2.0f - 1.5f, 3.4f, 0.0f}, {3.0f, 0.4f, 12.0f});  // the porch
    // A red rim that is wider than the slate deck but ends 7 cm below its top, so that the two
    // surfaces don't coincide where one lands.
    terminal.mesh.Paint(Palette::SignalRed)
        .Box(Axis::Up * (RoofPad.y - 0.6f * Deck), {Walls.x + 2.0f + Relief, Deck, Walls.z + 2.0f + Relief});
    return terminal.Block(Palette::Slate, Axis::Up * (RoofPad.y - Deck / 2.0f), {Walls.x + 2.0f, Deck, Walls.z + 2.0f});
}

Prop FuelTank() {
    constexpr float Radius = 2.6f, Height = 5.0f;  // m
    Prop tank;
    tank.mesh.Paint(Palette::WhitePaint)
        .Cylinder({}, Axis::Up * Height, Radius, 12)
        .Paint(Palette::Steel)
        .Cone(Axis::Up * Height, Axis::Up * (Height + 0.6f), Radius, 12)
        .Paint(Palette::SignalRed)
        .Cylinder(Axis::Up * 3.3f, Axis::Up * 4.0f, Radius + Relief / 2.0f, 12);
    // A square of 4.42 m for a round tank 5.2 m across: the sides lie inside the shell and the
    // corners slightly outside.
    tank.solids.push_back({.position = Axis::Up * (Height / 2.0f), .scale = {1.7f * Radius, Height, 1.7f * Radius}});
    return tank;
}

Prop Windsock() {
    constexpr Vec3 Mouth{0.0f, 6.0f, 0.1f}, Band{0.0f, -0.14f, 0.55f};
    Prop sock;
    sock.Block(Palette::WhitePaint, Axis::Up * 3.2f, {0.14f, 6.4f, 0.14f});
    // Each band begins where the last one ended, with the same radius, so the sock narrows without
    // steps from 0.45 m to 0.2 m.
    for (int band = 0; band < 5; ++band) {
        const auto i = static_cast<float>(band);
        sock.mesh.Paint(band % 2 == 0 ? Palette::SignalOrange : Palette::WhitePaint)
            .Taper(Mouth + Band * i, Mouth + Band * (i + 1.0f), 0.45f - 0.05f * i, 0.4f - 0.05f * i);
    }
    return sock;
}

Prop House(Random& random) {
    // Braces evaluate from left to right, which fixes which draw becomes the width, the height and
    // the length.
    const Vec3 walls{random.Between(7.0f, 9.0f), random.Between(3.5f, 5.5f), random.Between(10.0f, 14.0f)};
    // The narrowest house is 3.5 m half wide, so a rise of 3.2 m still keeps Gabled's solids
    // inside the roof. A steeper roof needs wider walls.
    Prop house = Gabled(walls, 3.2f, Palette::Plaster, random.Below(4) == 0 ? Palette::Slate : Palette::Tiles);
    AddWindows(house, walls, walls.y - 1.8f, {1.2f, 1.3f}, 3);
    return house;
}

Prop Church() {
    constexpr Vec3 Nave{11.0f, 8.0f, 22.0f}, Belfry{6.0f, 18.0f, 6.0f}, BelfryFoot{0.0f, 0.0f, 13.0f};
    constexpr float Spire = 10.0f;  // m
    Prop church = Gabled(Nave, 5.0f, Palette::Plaster, Palette::Tiles);
    AddWindows(church, Nave, 4.5f, {1.3f, 3.6f}, 4);
    // The belfry begins at z = 10 and the nave ends at 11, so they overlap by a metre and leave no
    // gap.
    church.Block(Palette::Plaster, BelfryFoot + Axis::Up * (Belfry.y / 2.0f), Belfry);
    const Vec3 eaves = BelfryFoot + Axis::Up * Belfry.y;
    church.mesh.Paint(Palette::Slate).Cone(eaves, eaves + Axis::Up * Spire, 4.6f, 4);
    // A slim box up to 8 m of the spire's 10, since a box as wide as its foot would stand out far
    // beyond the tip.
    church.solids.push_back({.position = eaves + Axis::Up * (0.4f * Spire), .scale = {2.5f, 0.8f * Spire, 2.5f}});
    return church;
}

Transform Facing(float heading, const Vec3& position) {
    return {position, Euler(0.0f, heading, 0.0f)};
}

}  // namespace

void PlaceAirfieldBuildings(Scenery& scenery) {
    scenery.Place(Hangar(Palette::Slate), Facing(90.0f, Hangars[0]));
    scenery.Place(Hangar(Palette::Tiles), Facing(90.0f, Hangars[1]));
    scenery.Place(Tower(), Facing(180.0f, {40.0f, 0.0f, 82.0f}));
    // The terminal already reaches up to the pad's height, so only the pad's x and z are used
    // here.
    scenery.Place(Terminal(), {ProjectOnPlane(RoofPad, Axis::Up)});
    for (const float x : {-62.0f, -55.0f}) scenery.Place(FuelTank(), {{x, 0.0f, 26.0f}});
    scenery.Place(Windsock(), Facing(70.0f, WindsockFoot));
}

void PlaceVillage(Scenery& scenery) {
    constexpr float Frontage = 23.0f;  // m of the road for each house
    Random random(5);
    // Eight plots on both sides of the road make 16 houses, from 103.5 m west of the centre to
    // 57.5 m east. The church stands beyond the last. Halves are exact in a float, so the count
    // can't drift.
    for (float plot = -4.5f; plot < 3.0f; ++plot) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 spot = VillageCenter + Vec3(plot * Frontage, 0.0f, side * random.Between(14.0f, 26.0f));
            // Drawn in a statement of its own, before the house's draws. A draw added or moved
            // here changes all houses after it.
            const float heading = random.Below(2) == 0 ? 0.0f : 90.0f;
            scenery.Place(House(random), Facing(heading, spot));
        }
    }
    scenery.Place(Church(), Facing(180.0f, VillageCenter + Vec3(82.0f, 0.0f, 28.0f)));
}

}  // namespace GravenfoldGames::ZAVT::Sample
