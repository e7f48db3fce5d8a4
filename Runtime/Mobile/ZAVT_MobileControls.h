#pragma once

#include <memory>
#include <vector>

#include "Platform/UI/FadeGroup.h"
#include "Platform/UI/LayoutRect.h"
#include "Runtime/Input/ZAVT_InputManager.h"
#include "Runtime/UI/ZAVT_UIConfig.h"

namespace GravenfoldGames::ZAVT::Mobile {

/// Any other value shows as `Medium`.
enum class ZAVT_ControlScale { Small = 0, Medium = 1, Large = 2 };

/// Looks after the on-screen controls as a group. It shows them if the user wants them and the device calls for them,
/// sizes them, fades them while the screen is not touched, and keeps the cursor free while they are shown.
///
/// Whether to show them is decided when it is enabled and by `SetUserEnabled`, not when a touchscreen appears.
class ZAVT_MobileControls final : public Component {
public:
    static constexpr bool OnePerObject = true;

    static constexpr const char* ScalePrefKey = "ZAVT_ControlScale";
    static constexpr const char* EnabledPrefKey = "ZAVT_MobileControlsEnabled";

    struct Settings {
        Ref<LayoutRect> controlsRoot{};  ///< shown, hidden and scaled as a whole; not this component's own object
        std::shared_ptr<UI::ZAVT_UIConfig> config{};  ///< gives the fade values; their defaults hold without one
        bool touchDevicesOnly = true;
        bool forceShow = false;  ///< counts the controls as present on any device
        std::vector<Ref<FadeGroup>> fadeGroups{};
        Ref<FadeGroup> stickyGroup{};  ///< fades less, so that the lever stays readable
        float smallScale = 0.85f;
        float mediumScale = 1.0f;
        float largeScale = 1.2f;
    };

    explicit ZAVT_MobileControls(Settings authored) : settings(std::move(authored)) {}

    /// Whether this device calls for on-screen controls, whatever the user has chosen.
    bool ControlsPresent() const;

    // Both setters store the choice in the preferences.
    bool UserEnabled() const { return userEnabled; }
    void SetUserEnabled(bool enabled);
    void SetScale(ZAVT_ControlScale preset);

private:
    friend Insider;

    static constexpr double LongAgo = -999.0;  ///< s

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ApplyChoice(bool enabled);
    ZAVT_ControlScale LoadScale() const;
    void ApplyScale(ZAVT_ControlScale preset) const;
    void ApplyCursorSuppression();
    bool IsTouching() const;

    float IdleAlpha() const;
    float FadeDelay() const;
    float StickyMin() const;

    Settings settings;
    double lastTouchTime = LongAgo;  ///< s of unscaled elapsed time
    bool active = false;             ///< the controls are shown
    bool userEnabled = true;
    Ref<ZAVT_InputManager> playerInput;
};

}  // namespace GravenfoldGames::ZAVT::Mobile
