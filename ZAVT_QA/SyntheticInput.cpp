/*
 * Builds the input actions in code, so the input suites need no asset file and each call gives a
 * rig its own copy. Actions are grouped into maps and bound to controls by strings, so a changed
 * name or path shows up only when the suites run.
 */
#include "ZAVT_QA/SyntheticInput.h"

namespace GravenfoldGames::ZAVT::QA {

std::shared_ptr<ActionAsset> BuildTestActionAsset() {
    auto asset = std::make_shared<ActionAsset>("ZAVT_TestInputActions");

    ActionMap& flight = asset->AddMap("Flight");
    flight.AddAction("Collective", ActionKind::Axis)
        .BindComposite("1DAxis", {{"Positive", "<Keyboard>/w"}, {"Negative", "<Keyboard>/s"}})
        .Bind("<Gamepad>/leftStick/y");
    flight.AddAction("Pedals", ActionKind::Axis)
        .BindComposite("1DAxis", {{"Positive", "<Keyboard>/d"}, {"Negative", "<Keyboard>/a"}})
        .Bind("<Gamepad>/leftStick/x");
    flight.AddAction("Cyclic", ActionKind::Vector2)
        .BindComposite("2DVector", {{"Up", "<Keyboard>/upArrow"},
                                    {"Down", "<Keyboard>/downArrow"},
                                    {"Left", "<Keyboard>/leftArrow"},
                                    {"Right", "<Keyboard>/rightArrow"}})
        .Bind("<Gamepad>/rightStick");
    // Apart from Cyclic because a mouse reports movement and not a held position. The scale turns
    // a movement of 20 into 1.
    flight.AddAction("CyclicDelta", ActionKind::Vector2).Bind("<Mouse>/delta", "ScaleVector2(x=0.05,y=0.05)");
    flight.AddAction("EngineToggle", ActionKind::Button).Bind("<Keyboard>/e").Bind("<Gamepad>/buttonWest");

    ActionMap& camera = asset->AddMap("Camera");
    // The modifier lets the stick through to Look only while the shoulder button is down. Cyclic
    // is bound to the same stick without any condition, so holding the cyclic still is left to the
    // reader of the actions, which F-20 checks.
    camera.AddAction("Look", ActionKind::Vector2)
        .BindComposite("OneModifier", {{"Modifier", "<Mouse>/rightButton"}, {"Binding", "<Mouse>/delta"}})
        .BindComposite("OneModifier", {{"Modifier", "<Gamepad>/leftShoulder"}, {"Binding", "<Gamepad>/rightStick"}});
    camera.AddAction("FreeLook", ActionKind::Button).Bind("<Mouse>/rightButton").Bind("<Gamepad>/leftShoulder");
    camera.AddAction("CameraSwitch", ActionKind::Button).Bind("<Keyboard>/c").Bind("<Gamepad>/buttonNorth");
    // A scroll reading of 50 becomes 1.
    camera.AddAction("Zoom", ActionKind::Axis).Bind("<Mouse>/scroll/y", "Scale(factor=0.02)");
    camera.AddAction("ZoomAxis", ActionKind::Axis).Bind("<Gamepad>/dpad/y");

    ActionMap& demo = asset->AddMap("Demo");
    demo.AddAction("RestartDemo", ActionKind::Button).Bind("<Keyboard>/r");
    demo.AddAction("ToggleHUD", ActionKind::Button).Bind("<Keyboard>/h");
    return asset;
}

}  // namespace GravenfoldGames::ZAVT::QA
