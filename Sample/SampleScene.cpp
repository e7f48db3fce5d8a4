#include "Sample/SampleScene.h"

#include "Runtime/Core/ZAVT_SceneManager.h"
#include "Runtime/Demo/ZAVT_DemoController.h"
#include "Runtime/Input/ZAVT_InputManager.h"
#include "Runtime/Modules/ZAVT_Damage.h"
#include "Sample/Aircraft/Aircraft.h"
#include "Sample/Aircraft/CircuitPilot.h"
#include "Sample/Aircraft/TrainerCollective.h"
#include "Sample/Airfield/Airfield.h"
#include "Sample/Airfield/Layout.h"
#include "Sample/CameraRig.h"
#include "Sample/InputActions.h"
#include "Sample/Screens/Screens.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

/// Each aircraft has actions of its own, or the gate on one would silence the other.
///
/// The pilot's commands go through the trainer's collective. Modules of one tick order run in the order of the object
/// tree: the trainer's after the pilot's, on the same object, and its hands last, on a child, so that their commands
/// stand.
void AddPilotInput(ZAVT_Helicopter& hub, const SampleOptions& options, bool captureCursor) {
    SceneObject& aircraft = hub.Object();
    ZAVT_InputManager& pilot = aircraft.Add<ZAVT_InputManager>({
        .actionsAsset = MakeInputActions(options.forceTouchControls ? MouseRole::Finger : MouseRole::Cyclic),
        // The mouse's cyclic returns slowly, so that an attitude can be held without rowing across the desk.
        .inputConfig =
            MakeAsset<ZAVT_InputConfig>({.cyclicRecenterRate = 0.7f, .lockCursorDuringFlight = captureCursor}),
    });
    ZAVT_ScriptedInput& hands = aircraft.CreateChild("TrainerHands").Add<ZAVT_ScriptedInput>();
    aircraft.Add<TrainerCollective>({.pilot = pilot, .controls = hands});
}

ZAVT_Helicopter& AddPlayerAircraft(Scene& scene, const AircraftAssets& assets, const SampleOptions& options) {
    ZAVT_Helicopter& hub =
        BuildAircraft(scene, assets, {.name = "Player", .livery = Palette::RescueRed, .standsAt = Layout::HomePad});
    AddPilotInput(hub, options, true);
    return hub;
}

ZAVT_Helicopter& AddParkedAircraft(Scene& scene, const AircraftAssets& assets, const SampleOptions& options) {
    ZAVT_Helicopter& hub = BuildAircraft(scene, assets,
                                         {.name = "Parked",
                                          .livery = Palette::CharterBlue,
                                          .standsAt = Layout::ParkingPad,
                                          .heading = 270.0f,
                                          .crewed = false});
    AddPilotInput(hub, options, false);
    return hub;
}

/// It starts to the right of the home pad's view, and so passes in front of a player who has just arrived.
ZAVT_Helicopter& AddCircuitAircraft(Scene& scene, const AircraftAssets& assets) {
    constexpr float Heading = 235.0f;
    const Vec3 start = Layout::CircuitCenter - Euler(0.0f, Heading, 0.0f) * Axis::Right * Layout::CircuitRadius;
    ZAVT_Helicopter& hub = BuildAircraft(scene, assets,
                                         {.name = "Circuit",
                                          .livery = Palette::PatrolYellow,
                                          .standsAt = start,
                                          .heading = Heading,
                                          .autoRespawnDelay = 10.0f});
    hub.Object().Add<CircuitPilot>({.controls = hub.Object().Add<ZAVT_ScriptedInput>(),
                                    .center = Layout::CircuitCenter,
                                    .radius = Layout::CircuitRadius});
    return hub;
}

/// A player who has knocked the parked aircraft over finds it back on its pad after a restart.
void TidyUpAtRestart(const SampleScene& sample) {
    ZAVT_Damage& parked = *sample.parked->Object().Find<ZAVT_Damage>();
    sample.player->OnRespawned.Subscribe(parked, &ZAVT_Damage::RespawnAtSpawn);
}

/// A restart puts the aircraft back on its pad, and the view starts there afresh rather than sweep across the
/// airfield, and through whatever stands in the way, to catch up with it.
void CutToTheRestart(const SampleScene& sample) {
    ZAVT_CameraManager& cameras = *sample.cameras;
    sample.player->OnRespawned.Subscribe(cameras, [&cameras] { cameras.SetMode(cameras.CurrentMode()); });
}

/// Both find the HUD by themselves.
void AddManagers(Scene& scene, const SampleScene& sample) {
    SceneObject& managers = scene.CreateObject("Managers");
    managers.Add<ZAVT_SceneManager>({.cameraManager = sample.cameras});
    managers.Add<Demo::ZAVT_DemoController>({.input = sample.player->Object().Find<ZAVT_InputManager>()});
}

}  // namespace

SampleScene BuildSampleScene(Scene& scene, const SampleOptions& options) {
    const AircraftAssets assets;
    SampleScene sample;

    BuildAirfield(scene);
    sample.player = AddPlayerAircraft(scene, assets, options);  // first, which makes it the active player
    sample.parked = AddParkedAircraft(scene, assets, options);
    sample.circuit = AddCircuitAircraft(scene, assets);
    TidyUpAtRestart(sample);
    sample.cameras = BuildCameraRig(scene);
    CutToTheRestart(sample);
    sample.screens = BuildScreens(scene, *sample.player->Object().Find<ZAVT_InputManager>(), *sample.cameras,
                                  options.forceTouchControls);
    AddManagers(scene, sample);
    return sample;
}

}  // namespace GravenfoldGames::ZAVT::Sample
