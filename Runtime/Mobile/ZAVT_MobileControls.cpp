/*
 * Decides whether the on-screen controls are shown and fades them from frame to frame. The user's
 * choice and the device together set `active`, which then drives the visibility of the root, the
 * hold on the player's cursor and whether a frame does any fading. The setters apply a choice and
 * then store it; enabling applies the stored choice and scale without writing them back.
 */
#include "Runtime/Mobile/ZAVT_MobileControls.h"

#include <algorithm>

#include "Platform/Input/Devices.h"
#include "Platform/Storage/Preferences.h"
#include "Runtime/Core/ZAVT_ObjectQuery.h"

namespace GravenfoldGames::ZAVT::Mobile {

namespace {

// A fade from 1 to 0 takes a third of a second.
constexpr float FadeSpeed = 3.0f;  ///< opacity per second of unscaled time

/// The first input module that is the player's, or else the first of all.
Ref<ZAVT_InputManager> FindPlayerInput(const Scene& scene) {
    const auto modules = ZAVT_ObjectQuery::FindAll<ZAVT_InputManager>(scene, true);
    const auto player = std::ranges::find_if(modules, [](const auto& module) { return module->IsPlayer(); });
    if (player != modules.end()) return *player;
    return modules.empty() ? nullptr : modules.front();
}

}  // namespace

bool ZAVT_MobileControls::ControlsPresent() const {
    // `forceShow` wins over the rest, and a touchscreen matters only when `touchDevicesOnly` is
    // set.
    return settings.forceShow || !settings.touchDevicesOnly ||
           GetScene().Service<Devices>().Has(DeviceKind::Touchscreen);
}

void ZAVT_MobileControls::SetUserEnabled(bool enabled) {
    ApplyChoice(enabled);
    GetScene().Service<Preferences>().SetInt(EnabledPrefKey, enabled ? 1 : 0);
}

void ZAVT_MobileControls::SetScale(ZAVT_ControlScale preset) {
    ApplyScale(preset);
    GetScene().Service<Preferences>().SetInt(ScalePrefKey, static_cast<int>(preset));
}

void ZAVT_MobileControls::OnEnable() {
    // Without a stored choice the controls count as wanted. A stored value other than 1 means off.
    ApplyChoice(GetScene().Service<Preferences>().GetInt(EnabledPrefKey, 1) == 1);
    ApplyScale(LoadScale());
    // Forgets earlier touches. At 5 s of elapsed time the last touch seems 1004 s old, so the
    // controls head for their idle opacity unless the delay is longer still.
    lastTouchTime = LongAgo;
}

void ZAVT_MobileControls::OnDisable() {
    // Without this the cursor would stay free after the controls are disabled.
    if (playerInput) playerInput->SetCursorCaptureSuppressed(false);
}

void ZAVT_MobileControls::OnFrame() {
    if (!active) return;

    const double now = Time().UnscaledElapsed();
    if (IsTouching()) lastTouchTime = now;
    // The comparison is strict, so a delay of 0 gives the idle opacity even during a touch.
    const float target = now - lastTouchTime < FadeDelay() ? 1.0f : IdleAlpha();

    // Unscaled time keeps the fade going while the game is paused. A frame of 0.02 s moves the
    // opacity by at most 0.06.
    const auto fade = [step = FadeSpeed * Time().UnscaledFrameTime()](const Ref<FadeGroup>& group, float opacity) {
        if (group) group->SetOpacity(MoveToward(group->Opacity(), opacity, step));
    };
    for (const Ref<FadeGroup>& group : settings.fadeGroups) fade(group, target);
    // With an idle opacity of 0.3 and a minimum of 0.6, this group rests at 0.6 and still rises to
    // 1 on a touch.
    fade(settings.stickyGroup, std::max(target, StickyMin()));
}

void ZAVT_MobileControls::ApplyChoice(bool enabled) {
    userEnabled = enabled;
    active = enabled && ControlsPresent();
    if (settings.controlsRoot) settings.controlsRoot->Object().SetActive(active);
    ApplyCursorSuppression();
}

ZAVT_ControlScale ZAVT_MobileControls::LoadScale() const {
    constexpr int Medium = static_cast<int>(ZAVT_ControlScale::Medium);
    // A stored number outside the enum passes through here, and `ApplyScale` gives it the medium
    // size.
    return static_cast<ZAVT_ControlScale>(GetScene().Service<Preferences>().GetInt(ScalePrefKey, Medium));
}

void ZAVT_MobileControls::ApplyScale(ZAVT_ControlScale preset) const {
    if (!settings.controlsRoot) return;

    const float scale = preset == ZAVT_ControlScale::Large   ? settings.largeScale
                        : preset == ZAVT_ControlScale::Small ? settings.smallScale
                                                             : settings.mediumScale;
    settings.controlsRoot->Object().SetLocalScale({scale, scale, 1.0f});
}

void ZAVT_MobileControls::ApplyCursorSuppression() {
    // Searches only while no module is held, so one that was absent at first can be found by a
    // later choice.
    if (!playerInput) playerInput = FindPlayerInput(GetScene());
    if (playerInput) playerInput->SetCursorCaptureSuppressed(active);
}

bool ZAVT_MobileControls::IsTouching() const {
    return GetScene().Service<Devices>().IsPrimaryPointerDown();
}

float ZAVT_MobileControls::IdleAlpha() const {
    return settings.config ? settings.config->IdleAlpha() : UI::ZAVT_UIConfig::DefaultIdleAlpha;
}

float ZAVT_MobileControls::FadeDelay() const {
    return settings.config ? settings.config->FadeDelay() : UI::ZAVT_UIConfig::DefaultFadeDelay;
}

float ZAVT_MobileControls::StickyMin() const {
    return settings.config ? settings.config->StickyMinAlpha() : UI::ZAVT_UIConfig::DefaultStickyMinAlpha;
}

}  // namespace GravenfoldGames::ZAVT::Mobile
