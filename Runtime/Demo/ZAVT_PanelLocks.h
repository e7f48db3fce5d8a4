#pragma once

#include <memory>

#include "Runtime/Input/ZAVT_InputManager.h"

namespace GravenfoldGames::ZAVT::Demo {

/// The pair of locks that an open panel holds, so that the mouse works the panel and neither aircraft nor camera.
/// If the panel is destroyed with them, the input module ends them in its next frame.
class ZAVT_PanelLocks {
public:
    /// Takes each lock at most once, or gives it back.
    void SetHeld(bool held, const Component& panel, const Ref<ZAVT_InputManager>& input) {
        const auto set = [&](std::shared_ptr<ZAVT_InputLockToken>& token, ZAVT_InputChannel channel) {
            if (!input) return;
            if (held && !token) token = input->AcquireLock(panel, channel);
            if (!held && token) input->ReleaseLock(std::exchange(token, nullptr));
        };
        set(lockToken, ZAVT_InputChannel::Flight);
        set(cameraLockToken, ZAVT_InputChannel::Camera);
    }

private:
    std::shared_ptr<ZAVT_InputLockToken> lockToken, cameraLockToken;
};

}  // namespace GravenfoldGames::ZAVT::Demo
