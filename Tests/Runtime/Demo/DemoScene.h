/*
 * Builds the stage for the demo tests: an aircraft with its pilot, a camera rig, and a canvas
 * carrying the HUD, touch controls, cheat-sheet and settings panel, plus helpers that feed the
 * mouse and keyboard. Members are initialised in the order of their declaration, and later ones
 * use earlier ones, so that order must be kept. A test may still change stored preferences or
 * panel settings after construction, as long as it does so before the first step.
 */
#pragma once

#include "Platform/UI/Canvas.h"
#include "Runtime/Demo/ZAVT_SettingsPanel.h"
#include "Tests/Runtime/Cameras/CameraRig.h"
#include "Tests/Runtime/PilotedAircraft.h"

namespace GravenfoldGames::ZAVT::Demo {

/// An aircraft, its camera and HUD and both panels with all of their controls, in a world that is still being edited.
struct DemoScene : TestWorld {
    explicit DemoScene(const std::filesystem::path& userDirectory = {}) : TestWorld({.userDirectory = userDirectory}) {
        craft.object.SetActive(true);
        rig.wiring.target = craft.heli;
        canvas.Add<Canvas>();
    }

    /// Each control gets a row of its own.
    template <class Control>
    Control& AddRow(SceneObject& parent, typename Control::Settings settings = {}) {
        // Rows are 20 high and 25 apart, so a click meets one control only. The count runs on
        // across the canvas and both sheets: the three cheat-sheet buttons take rows 0 to 2, and
        // the settings panel's first toggle starts at 75.
        SceneObject& row = parent.CreateChild("Row");
        row.Add<LayoutRect>(LayoutRect::Pinned({0, 0}, {100, 25 * rows++}, {200, 20}));
        return row.Add<Control>(std::move(settings));
    }

    SceneObject& AddSheet() {
        SceneObject& added = canvas.CreateChild("Sheet");
        added.Add<LayoutRect>(LayoutRect::Stretched());
        return added;
    }

    /// Puts the mouse that share of the way along a control, for one frame.
    void Point(const Component& control, bool down, float share = 0.5f) {
        // The share counts from the left edge, at half the height: 0.25 of a control 200 wide is
        // 50 along it. For a slider this picks the value.
        const Rect bounds = PlacementOf(control.Object()).ScreenBounds();
        MouseState state{.position = bounds.Min() + (bounds.Max() - bounds.Min()) * Vec2(share, 0.5f)};
        state.buttons.Set(MouseButton::Left, down);
        mouse.Queue(state);
        Step();
    }

    // Press and release need a frame each, at the same spot.
    void Click(const Component& control, float share = 0.5f) {
        Point(control, true, share);
        Point(control, false, share);
    }

    /// Presses a key for one frame, and lets the press work its way through.
    void Tap(Key key) {
        keyboard.Queue({key});
        Step();
        keyboard.Queue({});
        Step(2);
    }

    /// Flight, then camera.
    std::pair<bool, bool> Locks() const { return {craft.pilot.IsInputLocked(), craft.pilot.IsCameraLocked()}; }
    static constexpr std::pair Locked{true, true}, Free{false, false};

    Preferences& store = world.Service<Preferences>();
    QualityLevels& quality = world.Service<QualityLevels>();
    Keyboard& keyboard = world.Service<Devices>().Add<Keyboard>();
    Mouse& mouse = world.Service<Devices>().Add<Mouse>();

    PilotedAircraft craft{scene};
    CameraRig rig{scene};
    SceneObject& canvas = scene.CreateObject("Canvas");
    // Must stay above the members that call AddRow, which read and raise it while they are being
    // initialised.
    int rows = 0;
    UI::ZAVT_HUDManager& hud = canvas.Add<UI::ZAVT_HUDManager>();

    SceneObject& touchSheet = AddSheet();
    // Forced to show, so the settings panel offers its touch row unless a test clears the flag.
    Mobile::ZAVT_MobileControls& touch =
        canvas.Add<Mobile::ZAVT_MobileControls>({.controlsRoot = touchSheet.Find<LayoutRect>(), .forceShow = true});

    SceneObject& cheatSheet = AddSheet();
    ZAVT_ControlsPanel& controlsPanel = canvas.Add<ZAVT_ControlsPanel>({.panelRoot = cheatSheet,
                                                                        .input = craft.pilot,
                                                                        .toggleButton = AddRow<Button>(canvas),
                                                                        .closeButton = AddRow<Button>(cheatSheet),
                                                                        .backdropButton = AddRow<Button>(cheatSheet)});
    // A reference to the panel's own settings, so a change made here reaches the panel. It dies
    // with the panel.
    ZAVT_ControlsPanel::Settings& help = Insider::SettingsOf(controlsPanel);

    SceneObject& sheet = AddSheet();
    // The sheet's rows are created left to right as the list is evaluated. One quality dot is
    // null, so each test of this scene also covers a dot that is not wired.
    ZAVT_SettingsPanel& settingsPanel = canvas.Add<ZAVT_SettingsPanel>({
        .panelRoot = sheet,
        .input = craft.pilot,
        .cameraManager = rig.manager,
        .hud = hud,
        .mobileControls = touch,
        .controlsPanel = controlsPanel,
        .invertPitchToggle = AddRow<Toggle>(sheet),
        .cyclicSensitivitySlider = AddRow<Slider>(sheet, {.minimum = 0.5f, .maximum = 2}),
        .cockpitViewToggle = AddRow<Toggle>(sheet),
        .qualitySlider = AddRow<Slider>(sheet),
        .qualityLabel = AddRow<Label>(sheet),
        .controlScaleSlider = AddRow<Slider>(sheet),
        .mobileControlsToggle = AddRow<Toggle>(sheet),
        .metricUnitsToggle = AddRow<Toggle>(sheet),
        .lockCursorToggle = AddRow<Toggle>(sheet),
        .controlsButton = AddRow<Button>(sheet),
        .closeButton = AddRow<Button>(sheet),
        .qualityDecButton = AddRow<Button>(sheet),
        .qualityIncButton = AddRow<Button>(sheet),
        .qualityDots = {AddRow<Image>(sheet), AddRow<Image>(sheet), nullptr, AddRow<Image>(sheet)},
        .cyclicSensitivityValueLabel = AddRow<Label>(sheet),
        .controlScaleValueLabel = AddRow<Label>(sheet),
    });
    ZAVT_SettingsPanel::Settings& ui = Insider::SettingsOf(settingsPanel);
};

/// The same for a player who has already seen the cheat-sheet.
struct DemoTest : testing::Test, DemoScene {
    // Runs before the first step, which would otherwise open the cheat-sheet and take both locks.
    DemoTest() { store.SetInt("ZAVT_ControlsShown", 1); }
};

}  // namespace GravenfoldGames::ZAVT::Demo
