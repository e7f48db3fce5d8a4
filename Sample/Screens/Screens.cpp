#include "Sample/Screens/Screens.h"

#include "Platform/Scene/Scene.h"
#include "Platform/UI/Canvas.h"
#include "Runtime/UI/ZAVT_SafeArea.h"
#include "Runtime/UI/ZAVT_VersionLabel.h"
#include "Sample/Screens/CheatSheet.h"
#include "Sample/Screens/CloseOnSettingsKey.h"
#include "Sample/Screens/Hud.h"
#include "Sample/Screens/Instruments.h"
#include "Sample/Screens/KeepCursorFree.h"
#include "Sample/Screens/PanelParts.h"
#include "Sample/Screens/SettingsSheet.h"
#include "Sample/Screens/TouchControls.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

std::shared_ptr<UI::ZAVT_UIConfig> MakeUIConfig() {
    return MakeAsset<UI::ZAVT_UIConfig>({.primaryText = Theme::Text,
                                         .accent = Theme::Accent,
                                         .warningRed = Theme::Alarm,
                                         .panelBackground = Theme::Glass,
                                         .idleAlpha = 0.55f,
                                         .stickyMinAlpha = 0.75f});
}

void AddVersionLabel(SceneObject& safeArea) {
    SceneObject& version = AddElement(safeArea, "Version", At(Align::Bottom, {0.0f, 8.0f}, {110.0f, 20.0f}));
    version.Add<Label>({.size = Theme::CaptionSize, .color = Theme::Text, .shadow = true});
    version.Add<UI::ZAVT_VersionLabel>();
}

/// The buttons that open the panels stand below the engine's instruments, counted from the right. They are no part of
/// the on-screen controls: whoever has switched those off must be able to get them back.
Button& AddPanelButton(SceneObject& safeArea, std::string name, int column, const char* art) {
    constexpr float Size = 72.0f;
    const Vec2 center(-Theme::Margin - 26.0f - static_cast<float>(column) * Size,
                      -Theme::Margin - SystemCardHeight - 0.5f * Size);
    return AddIconButton(safeArea, std::move(name),
                         {Align::TopRight, Align::TopRight, Align::Center, center, Vec2(Size)}, art);
}

}  // namespace

SceneObject& BuildScreens(Scene& scene, ZAVT_InputManager& input, ZAVT_CameraManager& cameras,
                          bool forceTouchControls) {
    SceneObject& canvas = scene.CreateObject("Screens");
    canvas.Add<Canvas>();
    SceneObject& safeArea = AddElement(canvas, "SafeArea", Filling());
    safeArea.Add<UI::ZAVT_SafeArea>();

    const auto config = MakeUIConfig();
    auto& hud = BuildHud(safeArea, config);
    auto& touchControls = BuildTouchControls(safeArea, config, forceTouchControls);
    if (forceTouchControls) canvas.Add<KeepCursorFree>({.input = input});
    AddVersionLabel(safeArea);
    Button& settingsButton = AddPanelButton(safeArea, "Settings", 0, Theme::Art::Settings);
    Button& helpButton = AddPanelButton(safeArea, "Help", 1, Theme::Art::Help);

    auto& cheatSheet = BuildCheatSheet(canvas, {.input = input, .toggleButton = helpButton});
    auto& settingsPanel = BuildSettingsSheet(canvas, {.input = input,
                                                      .cameraManager = cameras,
                                                      .hud = hud,
                                                      .mobileControls = touchControls,
                                                      .controlsPanel = cheatSheet});
    settingsButton.OnClick.Subscribe(settingsPanel, &Demo::ZAVT_SettingsPanel::Open);
    cheatSheet.Object()
        .FindDescendant("Backdrop")
        ->Add<CloseOnSettingsKey>({.key = input.ActionsAsset()->FindAction("Demo", "OpenSettings"),
                                   .cheatSheet = cheatSheet,
                                   .settingsPanel = settingsPanel});
    return canvas;
}

}  // namespace GravenfoldGames::ZAVT::Sample
