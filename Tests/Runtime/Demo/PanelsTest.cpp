/*
 * Tests the settings panel and the cheat-sheet through the controls a player would use: what they
 * store, what takes effect, and how they lock the flight and camera input while open. Most tests
 * prepare the scene, step once so that the panels start and read the store, then click or press
 * keys and look at both the live objects and the stored values. Panels are also run with parts
 * unwired or destroyed.
 */
#include "Tests/Runtime/Demo/DemoScene.h"
#include "Tests/Support/TemporaryDirectory.h"

namespace GravenfoldGames::ZAVT::Demo {
namespace {

using SettingsPanelTest = DemoTest;
using ControlsPanelTest = DemoTest;
using UI::ZAVT_UnitSystem;

// Passed as the default when reading the store, so getting it back means that the key is missing.
// No test may store this value.
constexpr int NotStored = -99;

// Used both right after the clicks and after a restart, so the values in force and the controls
// that show them must agree in both cases.
void ExpectEverySettingChanged(const DemoScene& demo) {
    EXPECT_TRUE(demo.craft.pilot.EffectiveInvertCyclicPitch());
    EXPECT_EQ(demo.craft.pilot.EffectiveMouseCyclicSensitivity(), 0.875f);
    EXPECT_FALSE(demo.craft.pilot.EffectiveLockCursorDuringFlight());
    EXPECT_EQ(demo.quality.Level(), 1);
    EXPECT_EQ(demo.hud.Units(), ZAVT_UnitSystem::Metric);
    EXPECT_EQ(demo.touchSheet.LocalTransform().scale.x, 0.85f);
    EXPECT_FALSE(demo.touchSheet.IsActive());

    const auto& ui = demo.ui;
    EXPECT_TRUE(ui.invertPitchToggle->IsOn());
    EXPECT_EQ(ui.cyclicSensitivitySlider->Value(), 0.875f);
    // 87.5 percent, rounded to 88.
    EXPECT_EQ(ui.cyclicSensitivityValueLabel->Text(), "88%");
    EXPECT_FALSE(ui.lockCursorToggle->IsOn());
    EXPECT_EQ(ui.qualitySlider->Value(), 1);
    EXPECT_EQ(ui.qualityLabel->Text(), "Medium");
    // Level 1 lights dot 1 and leaves dot 3 dim. Dot 2 is the null one and cannot be asked.
    EXPECT_EQ(ui.qualityDots[1]->Tint(), (Color{1, 0.698f, 0.243f, 1}));
    EXPECT_EQ(ui.qualityDots[3]->Tint(), (Color{1, 1, 1, 0.16f}));
    EXPECT_TRUE(ui.metricUnitsToggle->IsOn());
    EXPECT_EQ(ui.controlScaleSlider->Value(), 0);
    EXPECT_EQ(ui.controlScaleValueLabel->Text(), "50%");
    EXPECT_FALSE(ui.mobileControlsToggle->IsOn());
}

TEST(PanelsTest, WhatThePlayerClicksIsInForceAtTheNextStart) {
    // Both scenes use this directory. The inner block destroys the first before the second is
    // built, so the second can learn of the changes only from what was saved here.
    const TemporaryDirectory home;
    {
        SCOPED_TRACE("first start");
        DemoScene first(home.Path());
        first.Step();
        EXPECT_TRUE(first.cheatSheet.IsActive());
        // The store is empty, so the cheat-sheet has opened by itself. It must be closed, or its
        // locks would still be held at the end of this block.
        first.Click(*first.help.closeButton);

        first.Tap(Key::Escape);
        const auto& ui = first.ui;
        for (const auto& toggle : {ui.invertPitchToggle, ui.lockCursorToggle, ui.metricUnitsToggle,
                                   ui.mobileControlsToggle, ui.cockpitViewToggle}) {
            first.Click(*toggle);
        }
        // The sensitivity slider runs from 0.5 to 2, so a quarter of the way is 0.5 + 0.25 * 1.5 =
        // 0.875. The other two snap to whole steps: 0.3 of the way along 0 to 3 is 0.9 and becomes
        // level 1, and 0.1 along 0 to 2 is 0.2 and becomes 0.
        first.Click(*ui.cyclicSensitivitySlider, 0.25f);
        first.Click(*ui.qualitySlider, 0.3f);
        first.Click(*ui.controlScaleSlider, 0.1f);
        first.Click(*ui.closeButton);

        ExpectEverySettingChanged(first);
        EXPECT_EQ(first.rig.manager.CurrentMode(), Mode::Cockpit);
        EXPECT_EQ(first.Locks(), DemoScene::Free);
    }

    DemoScene second(home.Path());
    second.Step();
    ExpectEverySettingChanged(second);
    EXPECT_EQ(second.rig.manager.CurrentMode(), Mode::Chase) << "the view is not stored";
    EXPECT_FALSE(second.cheatSheet.IsActive() || second.sheet.IsActive());
    EXPECT_EQ(second.Locks(), DemoScene::Free);
}

TEST_F(SettingsPanelTest, AnEmptyStoreGivesTheDefaultsOverTheConfigurationAndStaysEmpty) {
    // Each value differs from the panel's default, so the checks below can tell which of the two
    // won. Quality and view have no such default: they stay as the game was set up, at level 3 and
    // in the cockpit.
    craft.pilotSettings.inputConfig = MakeAsset<ZAVT_InputConfig>(
        {.invertCyclicPitch = true, .mouseCyclicSensitivity = 3, .lockCursorDuringFlight = false});
    rig.wiring.startMode = Mode::Cockpit;
    quality.SetLevel(3);
    Step();

    EXPECT_FALSE(craft.pilot.EffectiveInvertCyclicPitch());
    EXPECT_EQ(craft.pilot.EffectiveMouseCyclicSensitivity(), 1);
    EXPECT_TRUE(craft.pilot.EffectiveLockCursorDuringFlight());
    EXPECT_EQ(quality.Level(), 3);
    EXPECT_TRUE(ui.cockpitViewToggle->IsOn());
    EXPECT_EQ(ui.cyclicSensitivityValueLabel->Text(), "100%");
    EXPECT_EQ(ui.controlScaleValueLabel->Text(), "100%");
    // Showing the defaults must not write them; only a change by the player does.
    for (const char* key : {"ZAVT_InvertPitch", "ZAVT_CyclicSensitivity", "ZAVT_LockCursor", "ZAVT_QualityLevel",
                            "ZAVT_Units", "ZAVT_ControlScale", "ZAVT_MobileControlsEnabled"}) {
        EXPECT_EQ(store.GetFloat(key, NotStored), NotStored) << key;
    }

    ui.cockpitViewToggle->SetOn(false);
    EXPECT_EQ(rig.manager.CurrentMode(), Mode::Chase);
}

TEST(PanelsTest, StoredValuesOutOfRangeAreTamedButNotRewritten) {
    const struct {
        int stored, level;
        float scaleShown, sensitivity, sensitivityShown;
        const char *levelName, *percent;
    } cases[] = {{7, 3, 2, 9, 2, "Ultra", "900%"},
                 {-1, 0, 0, 0.125f, 0.5f, "Low", "12%"},
                 // 1e32 in single precision has these digits; no int holds it.
                 {7, 3, 2, 1e30f, 2, "Ultra", "100000003318135351409612647563264%"}};

    for (const auto& [stored, level, scaleShown, sensitivity, sensitivityShown, levelName, percent] : cases) {
        SCOPED_TRACE(stored);
        const auto keys = {"ZAVT_InvertPitch", "ZAVT_LockCursor",   "ZAVT_QualityLevel",
                           "ZAVT_Units",       "ZAVT_ControlScale", "ZAVT_ControlsShown"};
        DemoScene demo;
        for (const char* key : keys) demo.store.SetInt(key, stored);
        demo.store.SetFloat("ZAVT_CyclicSensitivity", sensitivity);
        demo.Step();

        // The switches take only a stored 1 as on. Neither 7 nor -1 is that, so pitch is not
        // inverted, the cursor is not locked and the units stay with aviation.
        EXPECT_FALSE(demo.craft.pilot.EffectiveInvertCyclicPitch());
        EXPECT_FALSE(demo.craft.pilot.EffectiveLockCursorDuringFlight());
        EXPECT_EQ(demo.hud.Units(), ZAVT_UnitSystem::Aviation);
        EXPECT_EQ(demo.quality.Level(), level);
        EXPECT_EQ(demo.ui.qualitySlider->Value(), level);
        EXPECT_EQ(demo.ui.qualityLabel->Text(), levelName);
        EXPECT_EQ(demo.ui.controlScaleSlider->Value(), scaleShown);
        EXPECT_EQ(demo.ui.controlScaleValueLabel->Text(), "150%");
        // The stored sensitivity is in force as it is, even at 9 or 0.125, while the slider can
        // only show its nearest end, 2 or 0.5. The label tells the real value. Halves round to the
        // even number: 12.5 gives 12%, as 87.5 gives 88% elsewhere.
        EXPECT_EQ(demo.craft.pilot.EffectiveMouseCyclicSensitivity(), sensitivity);
        EXPECT_EQ(demo.ui.cyclicSensitivitySlider->Value(), sensitivityShown);
        EXPECT_EQ(demo.ui.cyclicSensitivityValueLabel->Text(), percent);
        EXPECT_FALSE(demo.cheatSheet.IsActive());
        // Start-up leaves 7 or -1 in place under the other keys. The mark for the cheat-sheet is
        // the exception and becomes 1 when the sheet stays shut at the start.
        for (const std::string_view key : keys) {
            EXPECT_EQ(demo.store.GetInt(key, NotStored), key == "ZAVT_ControlsShown" ? 1 : stored) << key;
        }
    }
}

TEST(PanelsTest, TheQualityButtonsStepWithinTheLevelsWithOrWithoutASlider) {
    for (const bool withSlider : {true, false}) {
        DemoScene demo;
        if (!withSlider) demo.ui.qualitySlider = nullptr;
        demo.quality.SetLevel(3);
        demo.Step();
        const auto stored = [&] { return demo.store.GetInt("ZAVT_QualityLevel", NotStored); };

        // Already at the top level. With a slider the press moves nothing and so nothing is
        // stored; without one the level is written again, still 3.
        demo.ui.qualityIncButton->Click();
        EXPECT_EQ(stored(), withSlider ? NotStored : 3);
        // The second 0 is a press at the bottom, which must not go below it.
        for (const int level : {2, 1, 0, 0}) {
            demo.ui.qualityDecButton->Click();
            EXPECT_EQ(demo.quality.Level(), level);
            EXPECT_EQ(stored(), level);
        }
        demo.ui.qualityIncButton->Click();
        EXPECT_EQ(demo.ui.qualityLabel->Text(), "Medium");
    }
}

TEST(PanelsTest, TheTouchRowShowsOnlyWhereThereAreOnScreenControls) {
    const struct {
        bool wired, present, shown;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& [wired, present, shown] : cases) {
        for (const bool withRow : {true, false}) {
            DemoScene demo;
            Insider::SettingsOf(demo.touch).forceShow = present;
            if (!wired) demo.ui.mobileControls = nullptr;
            SceneObject& row = demo.sheet.CreateChild("TouchRow");
            if (withRow) demo.ui.mobileControlsRow = row;
            demo.Step();

            // With a row wired the panel hides the row and leaves the toggle's own object active;
            // without one it hides the toggle's object instead. The unwired row must then stay
            // untouched, hence the two opposite conditions.
            EXPECT_EQ(demo.ui.mobileControlsToggle->Object().IsActive(), withRow || shown);
            EXPECT_EQ(row.IsActive(), !withRow || shown);
        }
    }
}

TEST_F(SettingsPanelTest, ItsKeyTradesTheControlsForTheCursorWhileThePanelIsEnabled) {
    store.SetInt("ZAVT_MobileControlsEnabled", 0);
    const Screen& screen = world.Service<Screen>();
    Step();
    for (const bool open : {true, false, true, false}) {
        Tap(Key::Escape);
        EXPECT_EQ(sheet.IsActive(), open);
        EXPECT_EQ(Locks(), open ? Locked : Free);
        EXPECT_EQ(screen.IsCursorLocked(), !open);
    }

    const Action& key = *craft.actions->FindAction("Demo", "OpenSettings");
    settingsPanel.Open();
    // Disabling the open panel silences its key but neither closes it nor gives up its locks. Once
    // it is enabled again, a single press closes it and frees both.
    settingsPanel.SetEnabled(false);
    EXPECT_FALSE(key.IsEnabled());
    EXPECT_EQ(Locks(), Locked);
    settingsPanel.SetEnabled(true);
    Tap(Key::Escape);
    EXPECT_EQ(Locks(), Free);
}

TEST_F(SettingsPanelTest, HandsOverToTheCheatSheet) {
    Step();
    settingsPanel.Open();
    Click(*ui.controlsButton);
    EXPECT_FALSE(sheet.IsActive());
    EXPECT_TRUE(cheatSheet.IsActive());
    // The locks pass from one panel to the other without a gap at the end of the click. One click
    // on the backdrop then frees everything, so the settings panel has left no lock of its own
    // behind.
    EXPECT_EQ(Locks(), Locked);

    Click(*help.backdropButton);
    EXPECT_EQ(Locks(), Free);
}

TEST_F(SettingsPanelTest, WithNothingToActOnItStillStores) {
    // These two are missing from the start; the HUD, touch controls and camera go only once the
    // panel is open, so it must cope with both.
    ui.input = nullptr;
    ui.controlsPanel = nullptr;
    Step();
    settingsPanel.Open();
    // The list's type is spelled out because the three pointers have different types and none
    // could be deduced from them.
    for (Component* gone : std::initializer_list<Component*>{&hud, &touch, &rig.manager}) gone->Destroy();
    Step();

    for (const auto& toggle : {ui.invertPitchToggle, ui.lockCursorToggle, ui.metricUnitsToggle, ui.mobileControlsToggle,
                               ui.cockpitViewToggle}) {
        toggle->SetOn(!toggle->IsOn());
    }
    ui.cyclicSensitivitySlider->SetValue(0.75f);
    ui.controlScaleSlider->SetValue(2);
    ui.controlsButton->Click();

    EXPECT_EQ(store.GetInt("ZAVT_InvertPitch", NotStored), 1);
    EXPECT_EQ(store.GetInt("ZAVT_LockCursor", NotStored), 0);
    EXPECT_EQ(store.GetInt("ZAVT_Units", NotStored), 1);
    EXPECT_EQ(store.GetFloat("ZAVT_CyclicSensitivity", NotStored), 0.75f);
    // Without the touch controls the scale is not stored, though its label still follows the
    // slider.
    EXPECT_EQ(store.GetInt("ZAVT_ControlScale", NotStored), NotStored);
    EXPECT_EQ(ui.controlScaleValueLabel->Text(), "150%");
}

TEST(PanelsTest, BarePanelsDoNoHarm) {
    TestWorld test;
    SceneObject& object = test.scene.CreateObject("Panels");
    auto& settingsPanel = object.Add<ZAVT_SettingsPanel>();
    auto& controlsPanel = object.Add<ZAVT_ControlsPanel>();
    test.Step();
    // With default settings there is no sheet, input or button to act on. The cheat-sheet is
    // nevertheless marked as seen by the end.
    settingsPanel.Toggle();
    controlsPanel.Toggle();
    EXPECT_EQ(test.world.Service<Preferences>().GetInt("ZAVT_ControlsShown", 0), 1);
}

TEST(PanelsTest, TheCheatSheetCountsAsSeenOnlyOnceItIsClosed) {
    for (const bool autoShow : {true, false}) {
        DemoScene demo;
        // Left to open by itself, the sheet holds both locks and the mark stays unset while it is
        // open. With this off nothing is shown or locked, and the start already stores the mark.
        demo.help.autoShowFirstRun = autoShow;
        demo.Step();
        EXPECT_EQ(demo.cheatSheet.IsActive(), autoShow);
        EXPECT_EQ(demo.Locks(), autoShow ? DemoScene::Locked : DemoScene::Free);
        EXPECT_EQ(demo.store.GetInt("ZAVT_ControlsShown", 0), autoShow ? 0 : 1);
    }
}

TEST_F(ControlsPanelTest, EachPanelHoldsOnePairOfLocksHoweverOftenItIsOpened) {
    Step();
    // Each panel is opened twice. Closing the cheat-sheet, even twice, must not release the pair
    // held by the settings panel, and a single close of that one must free it.
    Click(*help.toggleButton);
    controlsPanel.Open();
    settingsPanel.Open();
    settingsPanel.Open();

    Click(*help.toggleButton);
    controlsPanel.Close();
    EXPECT_FALSE(cheatSheet.IsActive());
    EXPECT_EQ(Locks(), Locked);
    settingsPanel.Close();
    EXPECT_EQ(Locks(), Free);
}

TEST_F(ControlsPanelTest, AnotherOfThePlayersAircraftDoesNotTakeTheClickForItsCursor) {
    // The panel locks only the pilot it was given, so this second aircraft goes on flying with its
    // input free while the cheat-sheet is open.
    PilotedAircraft other(scene, {{50, 100, 0}});
    other.Launch();
    Step();
    controlsPanel.Open();
    Step(2);

    Click(*help.closeButton);
    EXPECT_FALSE(cheatSheet.IsActive());
}

TEST_F(ControlsPanelTest, PanelsDestroyedWhileOpenLeaveNoLockAndNoHandler) {
    Step();
    controlsPanel.Open();
    settingsPanel.Open();
    // Taken before the panels go: help and ui refer to settings inside the panels and must not be
    // used after that. The controls themselves belong to other objects and live on.
    Button& opener = *help.toggleButton;
    Toggle& invert = *ui.invertPitchToggle;
    controlsPanel.Destroy();
    settingsPanel.Destroy();
    Step(2);

    // These clicks would open the cheat-sheet and invert the pitch if a destroyed panel's handler
    // were still attached.
    Click(opener);
    Click(invert);
    EXPECT_EQ(Locks(), Free);
    EXPECT_FALSE(craft.pilot.EffectiveInvertCyclicPitch());
}

TEST_F(ControlsPanelTest, PanelsOutliveTheAircraftThatTheyLocked) {
    Step();
    controlsPanel.Open();
    settingsPanel.Open();
    // Pilot and actions both go while each panel still holds its locks. Changing a setting,
    // handing over and closing must all work without them; the locks can no longer be asked for,
    // so only the sheets are checked.
    craft.object.Destroy();
    craft.actions.reset();
    Step(2);

    Click(*ui.invertPitchToggle);
    Click(*ui.controlsButton);
    Click(*help.closeButton);
    EXPECT_FALSE(sheet.IsActive() || cheatSheet.IsActive());
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Demo
