#pragma once

#include <string_view>

#include "Runtime/Input/ZAVT_InputManager.h"

namespace GravenfoldGames::ZAVT::Demo {

/// One action of the "Demo" map, or none. The input module leaves that map off, so whoever answers an action
/// switches it.
class ZAVT_DemoAction {
public:
    /// Looks the action up in the module's asset and enables it. Any link of that chain may be missing.
    void Resolve(const Ref<ZAVT_InputManager>& input, std::string_view name) {
        action = input && input->ActionsAsset() ? input->ActionsAsset()->FindAction("Demo", name) : nullptr;
        SetEnabled(true);
    }

    void SetEnabled(bool on) {
        if (action) action->SetEnabled(on);
    }

    bool WasPressed() const { return action && action->WasPressed(); }

private:
    Ref<Action> action;
};

}  // namespace GravenfoldGames::ZAVT::Demo
