#pragma once

#include "Runtime/Input/ZAVT_InputManager.h"
#include "Runtime/Modules/ZAVT_Engine.h"

namespace GravenfoldGames::ZAVT::Sample {

/// What a crash does to an aircraft of the sample beyond stopping its rotors, and what a respawn undoes. The engine of
/// a wreck is shut down and its pilot's flight controls are dead, so that its instruments show a stopped aircraft.
/// A respawned wreck starts again as it did when the world started, with its engine as it was set up.
class Wreck final : public Component {
public:
    // Its physics step comes before that of any aircraft, and its after-frame call before the HUD's.
    static constexpr int ExecutionOrder = -1;

    struct Settings {
        Ref<ZAVT_Helicopter> hub{};
        Ref<ZAVT_Engine> engine{};
    };

    explicit Wreck(Settings authored) : settings(std::move(authored)) {}

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override { RenewEngineIfDue(); }

    void Crashed();
    void Respawned();
    void RenewEngineIfDue();

    Settings settings;
    bool wrecked = false;
    bool engineToRenew = false;
    Ref<ZAVT_InputManager> pilot;
    std::shared_ptr<ZAVT_InputLockToken> deadControls;
};

}  // namespace GravenfoldGames::ZAVT::Sample
