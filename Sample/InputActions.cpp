/*
 * Builds the action asset from three maps, for flying, for the camera and for the demo itself,
 * each filled by a function of its own. Actions are known by the strings given here, so renaming
 * one means renaming it wherever it is looked up. Only the flight map depends on the role of the
 * mouse.
 */
#include "Sample/InputActions.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

void AddFlightActions(ActionMap& map, MouseRole mouseRole) {
    map.AddAction("Collective", ActionKind::Axis)
        .BindComposite("1DAxis", {{"Positive", "<Keyboard>/w"}, {"Negative", "<Keyboard>/s"}})
        .Bind("<Gamepad>/leftStick/y");
    map.AddAction("Pedals", ActionKind::Axis)
        .BindComposite("1DAxis", {{"Positive", "<Keyboard>/d"}, {"Negative", "<Keyboard>/a"}})
        .Bind("<Gamepad>/leftStick/x");
    map.AddAction("Cyclic", ActionKind::Vector2)
        .BindComposite("2DVector", {{"Up", "<Keyboard>/upArrow"},
                                    {"Down", "<Keyboard>/downArrow"},
                                    {"Left", "<Keyboard>/leftArrow"},
                                    {"Right", "<Keyboard>/rightArrow"}})
        .Bind("<Gamepad>/rightStick");
    // An action apart from Cyclic, because the mouse reports movement while keys and stick report
    // a position. In the Finger role it does not exist at all, so code that looks it up must cope
    // without it.
    if (mouseRole == MouseRole::Cyclic) {
        // Full cyclic is 400 counts away: a nudge of the mouse must not push the aircraft off its pad.
        map.AddAction("CyclicDelta", ActionKind::Vector2).Bind("<Mouse>/delta", "ScaleVector2(x=0.0025,y=0.0025)");
    }
    map.AddAction("EngineToggle", ActionKind::Button).Bind("<Keyboard>/e").Bind(GamepadButtons::Engine);
}

void AddCameraActions(ActionMap& map) {
    // The mouse gives degrees per count, but the stick degrees per frame: about 120 a second at 60 frames.
    map.AddAction("Look", ActionKind::Vector2)
        .BindComposite("OneModifier", {{"Modifier", "<Mouse>/rightButton"}, {"Binding", "<Mouse>/delta"}},
                       "ScaleVector2(x=0.14,y=0.14)")
        .BindComposite("OneModifier", {{"Modifier", GamepadButtons::FreeLook}, {"Binding", "<Gamepad>/rightStick"}},
                       "ScaleVector2(x=1.7,y=1.2)");
    // The same two buttons that let Look through, as an action of their own: it tells that the
    // view is being held even while mouse and stick rest. The right stick is bound to Cyclic too,
    // so this is also how to tell which of the two is meant.
    map.AddAction("FreeLook", ActionKind::Button).Bind("<Mouse>/rightButton").Bind(GamepadButtons::FreeLook);
    map.AddAction("CameraSwitch", ActionKind::Button).Bind("<Keyboard>/c").Bind(GamepadButtons::Camera);
    // The wheel moves in notches but the pad can be held down, so the two stay separate actions
    // and can be read as steps and as a rate.
    map.AddAction("Zoom", ActionKind::Axis).Bind("<Mouse>/scroll/y");
    map.AddAction("ZoomAxis", ActionKind::Axis).Bind("<Gamepad>/dpad/y");
}

void AddDemoActions(ActionMap& map) {
    map.AddAction("RestartDemo", ActionKind::Button).Bind("<Keyboard>/r").Bind(GamepadButtons::Restart);
    map.AddAction("ToggleHUD", ActionKind::Button).Bind("<Keyboard>/h").Bind(GamepadButtons::Hud);
    map.AddAction("OpenSettings", ActionKind::Button).Bind("<Keyboard>/escape").Bind(GamepadButtons::Settings);
}

}  // namespace

std::shared_ptr<ActionAsset> MakeInputActions(MouseRole mouseRole) {
    auto asset = std::make_shared<ActionAsset>("ZAVT_InputActions");
    // Each map is filled before the next is added, so no reference to one is kept across another
    // AddMap.
    AddFlightActions(asset->AddMap("Flight"), mouseRole);
    AddCameraActions(asset->AddMap("Camera"));
    AddDemoActions(asset->AddMap("Demo"));
    return asset;
}

}  // namespace GravenfoldGames::ZAVT::Sample
