#pragma once

#include "Runtime/Input/ZAVT_InputManager.h"
#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames::ZAVT {

/// Every action that the kit knows, on plain bindings.
inline std::shared_ptr<ActionAsset> MakeTestActions() {
    using enum ActionKind;
    auto asset = std::make_shared<ActionAsset>();

    ActionMap& flight = asset->AddMap("Flight");
    flight.AddAction("Collective", Axis).Bind("<Gamepad>/leftStick/y").Bind("<Keyboard>/w");
    flight.AddAction("Pedals", Axis).Bind("<Gamepad>/leftStick/x");
    flight.AddAction("Cyclic", Vector2).Bind("<Gamepad>/rightStick");
    flight.AddAction("CyclicDelta", Vector2).Bind("<Mouse>/delta", "Scale(factor=0.01)");
    flight.AddAction("EngineToggle", Button).Bind("<Keyboard>/e");

    ActionMap& camera = asset->AddMap("Camera");
    camera.AddAction("Look", Vector2).Bind("<Mouse>/delta");
    camera.AddAction("FreeLook", Button).Bind("<Mouse>/rightButton");
    camera.AddAction("CameraSwitch", Button).Bind("<Keyboard>/c");
    camera.AddAction("Zoom", Axis).Bind("<Mouse>/scroll/y");
    camera.AddAction("ZoomAxis", Axis).Bind("<Gamepad>/dpad/y");

    ActionMap& demo = asset->AddMap("Demo");
    demo.AddAction("RestartDemo", Button).Bind("<Keyboard>/r");
    demo.AddAction("ToggleHUD", Button).Bind("<Keyboard>/h");
    demo.AddAction("OpenSettings", Button).Bind("<Keyboard>/escape");
    return asset;
}

/// A test aircraft with an input module on actions of its own, in place of the scripted input.
///
/// A state queued on a device is read in the next frame, and reaches the hub in the first physics step after that.
struct PilotedAircraft : TestAircraft {
    explicit PilotedAircraft(Scene& scene, const Transform& pose = {{0, 100, 0}}) : TestAircraft(scene, pose) {
        input.SetEnabled(false);
    }

    std::shared_ptr<ActionAsset> actions = MakeTestActions();
    ZAVT_InputManager& pilot = object.Add<ZAVT_InputManager>({.actionsAsset = actions});
    ZAVT_InputManager::Settings& pilotSettings = Insider::SettingsOf(pilot);
};

}  // namespace GravenfoldGames::ZAVT
