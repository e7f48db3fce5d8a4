#pragma once

#include "Runtime/Modules/ZAVT_Damage.h"
#include "Runtime/UI/ZAVT_HUDManager.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Whether the aircraft that the HUD shows lies wrecked.
inline bool ShowsAWreck(const UI::ZAVT_HUDManager& hud) {
    const ZAVT_Damage* damage = hud.Target() ? hud.Target()->Object().Find<ZAVT_Damage>() : nullptr;
    return damage && damage->State() == ZAVT_DamageState::Crashed;
}

/// Shows one of two faces of an instrument: the wreck's while the aircraft that the HUD shows lies wrecked, else the
/// one that the instrument's widget drives. That widget goes on ticking behind it, so it is up to date when it returns.
class WreckFace final : public Component {
public:
    struct Settings {
        Ref<SceneObject> live{};
        Ref<SceneObject> wrecked{};
    };

    explicit WreckFace(Settings authored) : settings(std::move(authored)) {}

private:
    void OnCreate() override { hud = Object().FindInAncestors<UI::ZAVT_HUDManager>(); }

    void OnAfterFrame() override {
        const bool wreck = hud && ShowsAWreck(*hud);
        if (settings.live && settings.live->IsActive() == wreck) settings.live->SetActive(!wreck);
        if (settings.wrecked && settings.wrecked->IsActive() != wreck) settings.wrecked->SetActive(wreck);
    }

    Settings settings;
    Ref<UI::ZAVT_HUDManager> hud;
};

}  // namespace GravenfoldGames::ZAVT::Sample
