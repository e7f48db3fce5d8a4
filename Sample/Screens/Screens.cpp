#include "Sample/Screens/Screens.h"

#include "Platform/Input/Screen.h"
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

constexpr float PanelButtonSize = 72.0f;
constexpr float PanelButtonsTop = -Theme::Margin - SystemCardHeight;

/// The buttons that open the panels stand below the engine's instruments, counted from the right. They are no part of
/// the on-screen controls: whoever has switched those off must be able to get them back.
Button& AddPanelButton(SceneObject& buttons, std::string name, int column, const char* art) {
    const Vec2 center(-Theme::Margin - 26.0f - static_cast<float>(column) * PanelButtonSize,
                      PanelButtonsTop - 0.5f * PanelButtonSize);
    return AddIconButton(buttons, std::move(name),
                         {Align::TopRight, Align::TopRight, Align::Center, center, Vec2(PanelButtonSize)}, art);
}

/// What stands in for the buttons while they cannot be clicked: the key that opens the settings, where the cheat-sheet
/// is a click away. It lies along the row of the buttons' discs.
SceneObject& AddSettingsKey(SceneObject& safeArea) {
    constexpr Vec2 Size{128.0f, 40.0f};
    const float top = PanelButtonsTop - 0.5f * (PanelButtonSize - Size.y);
    SceneObject& hint = AddElement(safeArea, "SettingsKey", At(Align::TopRight, {-Theme::Margin, top}, Size));
    hint.Add<Image>(Rounded(Theme::Glass, Theme::Corner));

    float x = 6.0f;
    for (const std::string& key : KeysOf("OpenSettings")) {
        x += AddKeyCap(hint, Align::Left, {x, 0.0f}, key) + Theme::Gap;
    }
    AddLabel(hint, At(Align::Left, {x + Theme::Gap, 0.0f}), Plain("Settings", Theme::SmallSize + 1.0f));
    return hint;
}

/// The clicks of a captured cursor reach no button, so while the cursor is captured the buttons give way to the key.
void ShowTheKeyWhileTheCursorIsCaptured(Screen& screen, SceneObject& buttons, SceneObject& key) {
    const auto show = [&buttons, key = Ref(key)](bool captured) {
        buttons.SetActive(!captured);
        if (key) key->SetActive(captured);
    };
    show(screen.IsCursorLocked());
    screen.OnCursorLockChanged.Subscribe(buttons, show);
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
    SceneObject& panelButtons = AddElement(safeArea, "PanelButtons", Filling());
    Button& settingsButton = AddPanelButton(panelButtons, "Settings", 0, Theme::Art::Settings);
    Button& helpButton = AddPanelButton(panelButtons, "Help", 1, Theme::Art::Help);
    ShowTheKeyWhileTheCursorIsCaptured(scene.Service<Screen>(), panelButtons, AddSettingsKey(safeArea));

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
