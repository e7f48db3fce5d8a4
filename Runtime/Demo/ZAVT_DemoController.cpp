#include "Runtime/Demo/ZAVT_DemoController.h"

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT::Demo {

void ZAVT_DemoController::OnCreate() {
    if (!settings.input) settings.input = GetScene().FindAny<ZAVT_InputManager>(Include::ActiveOnly);
    if (!settings.hud) settings.hud = GetScene().FindAny<UI::ZAVT_HUDManager>(Include::ActiveOnly);
    if (settings.damage || !settings.input) return;

    // The hub may not have been created yet, so the input module cannot be asked for it.
    if (const auto* heli = settings.input->Object().FindInAncestors<ZAVT_Helicopter>()) {
        settings.damage = heli->Object().FindInTree<ZAVT_Damage>(Include::Inactive);
    }
}

void ZAVT_DemoController::ResolveActions() {
    restartAction.Resolve(settings.input, "RestartDemo");
    toggleHudAction.Resolve(settings.input, "ToggleHUD");
}

void ZAVT_DemoController::SetActionsEnabled(bool on) {
    restartAction.SetEnabled(on);
    toggleHudAction.SetEnabled(on);
}

void ZAVT_DemoController::OnFrame() {
    if (!settings.input) return;

    // A press stays in the sample until the next physics step, which may be several frames away.
    const ZAVT_InputState sample = settings.input->CurrentState();
    if (sample.restartPressed && !prevRestart && settings.damage) settings.damage->RespawnAtSpawn();
    prevRestart = sample.restartPressed;
    if (sample.toggleHudPressed && !prevToggleHud) ToggleHud();
    prevToggleHud = sample.toggleHudPressed;
}

void ZAVT_DemoController::ToggleHud() {
    using enum UI::ZAVT_HUDVisibilityGroup;
    if (!settings.hud) return;

    const auto visible = settings.hud->VisibleGroups();
    if (visible != None) lastVisibleMask = visible;
    settings.hud->SetVisibleGroups(visible != None ? None : lastVisibleMask);
}

}  // namespace GravenfoldGames::ZAVT::Demo
