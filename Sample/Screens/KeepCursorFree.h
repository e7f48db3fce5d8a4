#pragma once

#include "Runtime/Input/ZAVT_InputManager.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Where the mouse stands in for a finger it must point at the screens at all times, also when the on-screen controls
/// are switched off and no longer ask for it. The aircraft would otherwise capture it, and the icons that bring the
/// panels back could not be clicked.
class KeepCursorFree final : public Component {
public:
    static constexpr int ExecutionOrder = -1;  // before the aircraft, whose input module captures the cursor each frame

    struct Settings {
        Ref<ZAVT_InputManager> input{};
    };

    explicit KeepCursorFree(Settings authored) : settings(std::move(authored)) {}

private:
    // The on-screen controls lift the suppression whenever they are hidden, so it is asked for again every frame.
    void OnFrame() override {
        if (settings.input) settings.input->SetCursorCaptureSuppressed(true);
    }

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT::Sample
