/*
 * Carries the player's settings between the preference store, the widgets and the modules they act
 * on. At the first frame each stored value is put in force and mirrored in its widget without an
 * event, and only then are the handlers for later changes subscribed. Opening and closing go
 * through `SetOpen`, which moves visibility and input locks together. Missing widgets and modules
 * are skipped one by one.
 */
#include "Runtime/Demo/ZAVT_SettingsPanel.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Platform/Media/QualityLevels.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"

namespace GravenfoldGames::ZAVT::Demo {

namespace {

using CameraMode = ZAVT_CameraManager::Mode;
using Mobile::ZAVT_ControlScale;

constexpr int TopQuality = QualityLevels::Count - 1;
constexpr Color LitDot{1.0f, 0.698f, 0.243f, 1.0f};
constexpr Color UnlitDot{1.0f, 1.0f, 1.0f, 0.16f};

void MakeStepped(const Ref<Slider>& slider, int top) {
    if (!slider) return;
    slider->SetWholeNumbers(true);
    slider->SetRange(0.0f, static_cast<float>(top));
}

// The value is in force already, so listeners are not told. A `ZAVT_RestyledToggle` on the same
// object therefore redraws at its next enable.
void Show(const Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->SetOnWithoutNotice(on);
}

void Show(const Ref<Slider>& slider, float value) {
    if (slider) slider->SetValueWithoutNotice(value);
}

/// Every digit of a whole number of percent, so that even a value that no int holds reads as it is.
void ShowPercent(const Ref<Label>& label, float wholePercent) {
    if (label) label->SetText(fmt::format("{:.0f}%", wholePercent + 0.0f));  // the + 0 shows -0 as 0
}

}  // namespace

// The order matters. Ranges come before values, since a slider keeps its value within its range.
// Subscribing comes after loading, so that setting up and filling the widgets is not stored as if
// the player had made a choice. The last call hides a root authored as active.
void ZAVT_SettingsPanel::OnFirstFrame() {
    MakeStepped(settings.qualitySlider, TopQuality);
    MakeStepped(settings.controlScaleSlider, static_cast<int>(ZAVT_ControlScale::Large));
    ApplyFromPrefs();
    WireCallbacks();
    ResolveOpenAction();
    Close();
}

void ZAVT_SettingsPanel::OnFrame() {
    if (openAction.WasPressed()) Toggle();
}

void ZAVT_SettingsPanel::SetOpen(bool open) {
    isOpen = open;
    if (settings.panelRoot) settings.panelRoot->SetActive(open);
    locks.SetHeld(open, *this, settings.input);
}

// Each panel has its own lock tokens, so closing this one gives back just its own.
void ZAVT_SettingsPanel::HandOverToControlsPanel() {
    Close();
    if (settings.controlsPanel) settings.controlsPanel->Open();
}

// From the store to the controls

void ZAVT_SettingsPanel::ApplyFromPrefs() {
    // Keys never written fall back to normal pitch, a sensitivity of 1, a locked cursor and
    // aviation units.
    const Preferences& store = GetScene().Service<Preferences>();

    const bool invertPitch = store.GetInt(KeyInvertPitch, 0) == 1;
    ApplyInvertPitch(invertPitch);
    Show(settings.invertPitchToggle, invertPitch);

    const float sensitivity = store.GetFloat(KeyCyclicSensitivity, 1.0f);
    ApplyCyclicSensitivity(sensitivity);
    Show(settings.cyclicSensitivitySlider, sensitivity);

    const bool lockCursor = store.GetInt(KeyLockCursor, 1) == 1;
    ApplyLockCursor(lockCursor);
    Show(settings.lockCursorToggle, lockCursor);

    if (const auto& camera = settings.cameraManager) {
        Show(settings.cockpitViewToggle, camera->CurrentMode() == CameraMode::Cockpit);
    }

    // Without a stored level the current one is the fallback, so a first start leaves the quality
    // as it was. The clamp keeps an out-of-range number from reaching `SetLevel`: a stored -1
    // becomes 0.
    const int quality =
        std::clamp(store.GetInt(KeyQuality, GetScene().Service<QualityLevels>().Level()), 0, TopQuality);
    ApplyQuality(quality);
    Show(settings.qualitySlider, static_cast<float>(quality));

    ShowMobileControls();

    const bool metric = store.GetInt(KeyUnits, 0) == 1;
    ApplyMetricUnits(metric);
    Show(settings.metricUnitsToggle, metric);
}

// The on-screen controls load and store their own settings. The panel only mirrors them.
void ZAVT_SettingsPanel::ShowMobileControls() {
    const auto& controls = settings.mobileControls;
    if (controls) {
        const int preset = GetScene().Service<Preferences>().GetInt(Mobile::ZAVT_MobileControls::ScalePrefKey,
                                                                    static_cast<int>(ZAVT_ControlScale::Medium));
        Show(settings.controlScaleSlider, static_cast<float>(preset));
        UpdateControlScaleLabel(preset);
        Show(settings.mobileControlsToggle, controls->UserEnabled());
    }

    // With no row assigned, the toggle's own object is shown or hidden instead. It is also hidden
    // when there are no mobile controls to mirror, not just when they report none present.
    SceneObject* row = settings.mobileControlsRow.Get();
    if (!row && settings.mobileControlsToggle) row = &settings.mobileControlsToggle->Object();
    if (row) row->SetActive(controls && controls->ControlsPresent());
}

// From the controls to the store

void ZAVT_SettingsPanel::WireCallbacks() {
    // The handlers keep this reference, so the store must outlive their subscriptions.
    Preferences& store = GetScene().Service<Preferences>();
    const auto onClick = [this](const Ref<Button>& button, auto handler) {
        if (button) button->OnClick.Subscribe(*this, handler);
    };
    const auto onChange = [this](const auto& control, auto handler) {
        if (control) control->OnValueChanged.Subscribe(*this, handler);
    };

    onChange(settings.invertPitchToggle, [this, &store](bool on) {
        ApplyInvertPitch(on);
        store.SetInt(KeyInvertPitch, on);
    });
    onChange(settings.cyclicSensitivitySlider, [this, &store](float sensitivity) {
        ApplyCyclicSensitivity(sensitivity);
        store.SetFloat(KeyCyclicSensitivity, sensitivity);
    });
    onChange(settings.lockCursorToggle, [this, &store](bool on) {
        ApplyLockCursor(on);
        store.SetInt(KeyLockCursor, on);
    });
    onChange(settings.metricUnitsToggle, [this, &store](bool on) {
        ApplyMetricUnits(on);
        store.SetInt(KeyUnits, on);
    });
    onChange(settings.cockpitViewToggle, [this](bool on) {
        if (settings.cameraManager) settings.cameraManager->SetMode(on ? CameraMode::Cockpit : CameraMode::Chase);
    });
    onChange(settings.controlScaleSlider, [this](float value) {
        // The slider moves in whole steps, so this only turns its float into an index; a cast
        // alone would cut 1.9999 down to 1.
        const int preset = RoundHalfToEven(value);
        if (settings.mobileControls) settings.mobileControls->SetScale(static_cast<ZAVT_ControlScale>(preset));
        UpdateControlScaleLabel(preset);
    });
    onChange(settings.mobileControlsToggle, [this](bool on) {
        if (settings.mobileControls) settings.mobileControls->SetUserEnabled(on);
    });

    onChange(settings.qualitySlider, [this](float value) { ChooseQuality(RoundHalfToEven(value)); });
    onClick(settings.qualityDecButton, [this] { AdjustQuality(-1); });
    onClick(settings.qualityIncButton, [this] { AdjustQuality(+1); });

    onClick(settings.controlsButton, &ZAVT_SettingsPanel::HandOverToControlsPanel);
    onClick(settings.closeButton, &ZAVT_SettingsPanel::Close);
}

// With a slider, `ChooseQuality` is reached through the change event: from 1, a step of -1 sets 0
// and stores it, and a further step leaves 0 and stores nothing. Without one, the step starts from
// the level in force and is clamped here.
void ZAVT_SettingsPanel::AdjustQuality(int step) {
    if (const auto& slider = settings.qualitySlider) {
        // The slider keeps to its range, and chooses the level if it moves.
        slider->SetValue(slider->Value() + static_cast<float>(step));
    } else {
        ChooseQuality(std::clamp(GetScene().Service<QualityLevels>().Level() + step, 0, TopQuality));
    }
}

// For choices by the player. Loading calls `ApplyQuality` alone, so a level that was merely the
// fallback is not written to the store.
void ZAVT_SettingsPanel::ChooseQuality(int level) {
    ApplyQuality(level);
    GetScene().Service<Preferences>().SetInt(KeyQuality, level);
}

// Putting a setting in force

void ZAVT_SettingsPanel::ApplyInvertPitch(bool invert) {
    if (settings.input) settings.input->SetInvertPitch(invert);
}

void ZAVT_SettingsPanel::ApplyCyclicSensitivity(float sensitivity) {
    if (settings.input) settings.input->SetCyclicSensitivity(sensitivity);
    UpdateCyclicSensitivityLabel(sensitivity);
}

void ZAVT_SettingsPanel::ApplyLockCursor(bool lock) {
    if (settings.input) settings.input->SetLockCursorDuringFlight(lock);
}

void ZAVT_SettingsPanel::ApplyQuality(int level) {
    GetScene().Service<QualityLevels>().SetLevel(level);
    UpdateQualityLabel(level);
}

void ZAVT_SettingsPanel::ApplyMetricUnits(bool metric) {
    if (settings.hud) settings.hud->SetUnits(metric ? UI::ZAVT_UnitSystem::Metric : UI::ZAVT_UnitSystem::Aviation);
}

// The labels

void ZAVT_SettingsPanel::UpdateCyclicSensitivityLabel(float sensitivity) {
    // A sensitivity of 1.254 becomes 125.4, is rounded to 125 and reads 125%.
    ShowPercent(settings.cyclicSensitivityValueLabel, std::nearbyint(sensitivity * 100.0f));
}

void ZAVT_SettingsPanel::UpdateControlScaleLabel(int preset) {
    // Names for the three sizes, rather than the factors by which the controls are scaled.
    ShowPercent(settings.controlScaleValueLabel, preset == 0 ? 50.0f : preset == 1 ? 100.0f : 150.0f);
}

void ZAVT_SettingsPanel::UpdateQualityLabel(int level) {
    if (const auto& label = settings.qualityLabel) {
        // A level outside the table appears as its number, since it must not index `Names`.
        const bool named = level >= 0 && level <= TopQuality;
        label->SetText(named ? std::string(QualityLevels::Names[level]) : std::to_string(level));
    }
    for (int i = 0; i < std::ssize(settings.qualityDots); ++i) {
        // Dots count from 0, so level 0 lights one dot and level 2 lights three; a negative level
        // lights none.
        if (const auto& dot = settings.qualityDots[i]) dot->SetTint(i <= level ? LitDot : UnlitDot);
    }
}

}  // namespace GravenfoldGames::ZAVT::Demo
