#include "Sample/Airfield/Airfield.h"

#include "Platform/Media/Sky.h"
#include "Runtime/Core/ZAVT_BoundaryZone.h"
#include "Sample/Airfield/Buildings.h"
#include "Sample/Airfield/Farmland.h"
#include "Sample/Airfield/Hills.h"
#include "Sample/Airfield/Lake.h"
#include "Sample/Airfield/Layout.h"
#include "Sample/Airfield/Paving.h"
#include "Sample/Airfield/Trees.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

/// Four walls and a lid, far too thick for anything to pass between two physics steps.
void AddEdgesOfTheWorld(Scene& scene) {
    constexpr float Thickness = 200.0f;  // m
    constexpr float Span = 2.0f * (Layout::FlyingReach + Thickness);
    const auto addZone = [&scene](const Vec3& outward, float distance) {
        const Transform slab{outward * (distance + Thickness / 2.0f), LookRotation(outward), {Span, Span, Thickness}};
        scene.CreateObject("OutOfBounds", slab).Add<ZAVT_BoundaryZone>();
    };
    for (const Vec3& side : {Axis::Forward, Axis::Right, -Axis::Forward, -Axis::Right})
        addZone(side, Layout::FlyingReach);
    addZone(Axis::Up, Layout::Ceiling);
}

}  // namespace

void BuildAirfield(Scene& scene) {
    // An afternoon sun, over the right shoulder of whoever sits on the home pad.
    scene.CreateObject("Sky").Add<Sky>({.hazeDistance = 5200.0f, .towardSun = {0.52f, 0.66f, -0.54f}});

    AddFarmland(scene);
    AddPaving(scene);
    AddLake(scene);
    AddHills(scene);

    Scenery scenery(scene);
    PlaceAirfieldBuildings(scenery);
    PlaceVillage(scenery);
    PlantTrees(scenery);
    scenery.Show();

    AddEdgesOfTheWorld(scene);
}

}  // namespace GravenfoldGames::ZAVT::Sample
