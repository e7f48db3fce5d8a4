#pragma once

#include "Runtime/Demo/ZAVT_DemoAction.h"
#include "Runtime/Modules/ZAVT_Damage.h"
#include "Runtime/UI/ZAVT_HUDManager.h"

namespace GravenfoldGames::ZAVT::Demo {

/// The two demo keys: one puts the helicopter back where it began, the other hides the HUD and brings it back.
/// It stays with the helicopter that it was given, whichever one the player flies.
class ZAVT_DemoController final : public Component {
public:
    /// What is left empty is looked for when the controller is created.
    struct Settings {
        Ref<ZAVT_InputManager> input{};
        Ref<ZAVT_Damage> damage{};
        Ref<UI::ZAVT_HUDManager> hud{};
    };

    explicit ZAVT_DemoController(Settings authored) : settings(std::move(authored)) {}

private:
    friend Insider;

    void OnCreate() override;
    void OnEnable() override { SetActionsEnabled(true); }
    void OnFirstFrame() override { ResolveActions(); }
    void OnFrame() override;
    void OnDisable() override { SetActionsEnabled(false); }

    void ResolveActions();
    void SetActionsEnabled(bool on);
    void ToggleHud();

    Settings settings;
    ZAVT_DemoAction restartAction, toggleHudAction;  ///< only switched here; their presses come with the input sample
    bool prevRestart = false;
    bool prevToggleHud = false;
    UI::ZAVT_HUDVisibilityGroup lastVisibleMask = UI::ZAVT_HUDVisibilityGroup::All;  ///< never `None`
};

}  // namespace GravenfoldGames::ZAVT::Demo
