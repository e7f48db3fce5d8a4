#include "Sample/SampleScene.h"

#include "Platform/Physics/BoxCollider.h"
#include "Sample/Aircraft/Aircraft.h"
#include "Sample/Aircraft/CircuitPilot.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

ZAVT_Helicopter& AddCircuitAircraft(Scene& scene, const AircraftAssets& assets) {
    constexpr Vec3 Center{0.0f, 42.0f, 200.0f};
    constexpr float Radius = 120.0f;
    ZAVT_Helicopter& hub = BuildAircraft(
        scene, assets,
        {.name = "Circuit", .standsAt = Center - Axis::Forward * Radius, .heading = 270.0f, .autoRespawnDelay = 8.0f});
    hub.Object().Add<CircuitPilot>(
        {.controls = hub.Object().Add<ZAVT_ScriptedInput>(), .center = Center, .radius = Radius});
    return hub;
}

}  // namespace

SampleScene BuildSampleScene(Scene& scene, const SampleOptions&) {
    const AircraftAssets assets;
    CreatePlane(scene, "Ground", {.scale = {300.0f, 1.0f, 300.0f}});
    return {
        .player = BuildAircraft(scene, assets, {.name = "Player"}),
        .parked =
            BuildAircraft(scene, assets, {.name = "Parked", .standsAt = {20.0f, 0.0f, 20.0f}, .engineRunning = false}),
        .circuit = AddCircuitAircraft(scene, assets),
        .camera = scene.CreateObject("Camera", {{0.0f, 4.0f, -12.0f}}).Add<Camera>(),
    };
}

}  // namespace GravenfoldGames::ZAVT::Sample
