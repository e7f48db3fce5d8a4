#pragma once

#include <vector>

#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"
#include "Runtime/Cameras/ZAVT_CameraManager.h"
#include "Runtime/Demo/ZAVT_ControlsPanel.h"
#include "Runtime/Demo/ZAVT_DemoAction.h"
#include "Runtime/Demo/ZAVT_PanelLocks.h"
#include "Runtime/Mobile/ZAVT_MobileControls.h"
#include "Runtime/UI/ZAVT_HUDManager.h"

namespace GravenfoldGames::ZAVT::Demo {

/// The player's settings. At its first frame it puts the stored ones in force, and from then on each control applies
/// and stores its change at once. It answers the "OpenSettings" action, and locks flight and camera input while open.
///
/// It stays with the input module that it was given, whichever helicopter the player flies.
class ZAVT_SettingsPanel final : public Component {
public:
    // The preferences. A flag is on only when it reads exactly 1.
    static constexpr const char* KeyInvertPitch = "ZAVT_InvertPitch";
    static constexpr const char* KeyCyclicSensitivity = "ZAVT_CyclicSensitivity";
    static constexpr const char* KeyQuality = "ZAVT_QualityLevel";
    static constexpr const char* KeyUnits = "ZAVT_Units";  ///< on is metric
    static constexpr const char* KeyLockCursor = "ZAVT_LockCursor";

    /// Any of these may be left out.
    struct Settings {
        Ref<SceneObject> panelRoot{};  ///< active while the panel is open; not this component's own object

        // What the settings act on
        Ref<ZAVT_InputManager> input{};
        Ref<ZAVT_CameraManager> cameraManager{};
        Ref<UI::ZAVT_HUDManager> hud{};
        Ref<Mobile::ZAVT_MobileControls> mobileControls{};
        Ref<ZAVT_ControlsPanel> controlsPanel{};

        // The controls
        Ref<GravenfoldGames::Toggle> invertPitchToggle{};
        Ref<Slider> cyclicSensitivitySlider{};             ///< keeps the range that it was given; 0.5..2 suits it
        Ref<GravenfoldGames::Toggle> cockpitViewToggle{};  ///< not stored, and shows the view only as it was at first
        Ref<Slider> qualitySlider{};
        Ref<Label> qualityLabel{};
        Ref<Slider> controlScaleSlider{};
        Ref<GravenfoldGames::Toggle> mobileControlsToggle{};
        Ref<SceneObject> mobileControlsRow{};  ///< hidden on a device without on-screen controls
        Ref<GravenfoldGames::Toggle> metricUnitsToggle{};
        Ref<GravenfoldGames::Toggle> lockCursorToggle{};
        Ref<Button> controlsButton{};  ///< hands over to the controls panel
        Ref<Button> closeButton{};
        Ref<Button> qualityDecButton{};
        Ref<Button> qualityIncButton{};
        std::vector<Ref<Image>> qualityDots{};  ///< lit up to the chosen level
        Ref<Label> cyclicSensitivityValueLabel{};
        Ref<Label> controlScaleValueLabel{};
    };

    explicit ZAVT_SettingsPanel(Settings authored) : settings(std::move(authored)) {}

    void Toggle() { SetOpen(!isOpen); }
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }

private:
    friend Insider;

    void OnEnable() override { openAction.SetEnabled(true); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { openAction.SetEnabled(false); }

    void SetOpen(bool open);
    void ResolveOpenAction() { openAction.Resolve(settings.input, "OpenSettings"); }
    void HandOverToControlsPanel();

    // From the store to the controls, and from the controls to the store
    void ApplyFromPrefs();
    void ShowMobileControls();
    void WireCallbacks();
    void AdjustQuality(int step);
    void ChooseQuality(int level);

    // Putting a setting in force, wherever its value came from
    void ApplyInvertPitch(bool invert);
    void ApplyCyclicSensitivity(float sensitivity);
    void ApplyLockCursor(bool lock);
    void ApplyQuality(int level);
    void ApplyMetricUnits(bool metric);

    void UpdateCyclicSensitivityLabel(float sensitivity);
    void UpdateControlScaleLabel(int preset);
    void UpdateQualityLabel(int level);

    Settings settings;
    ZAVT_PanelLocks locks;
    ZAVT_DemoAction openAction;
    bool isOpen = false;
};

}  // namespace GravenfoldGames::ZAVT::Demo
