#pragma once

#include "Platform/Input/Screen.h"
#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT::Sample {

/// The clicks of a captured cursor reach no button, so while the cursor is captured the buttons that open the panels
/// give way to the key that opens the settings.
class ShowKeysWhileCaptured final : public Component {
public:
    static constexpr int ExecutionOrder = 1;  // after the aircraft, whose input module captures and frees the cursor

    struct Settings {
        Ref<SceneObject> buttons{};
        Ref<SceneObject> key{};
    };

    explicit ShowKeysWhileCaptured(Settings authored) : settings(std::move(authored)) {}

private:
    // After the frame the cursor stands as it will when the next frame's pointers are routed.
    void OnAfterFrame() override {
        const bool captured = GetScene().Service<Screen>().IsCursorLocked();
        if (settings.buttons) settings.buttons->SetActive(!captured);
        if (settings.key) settings.key->SetActive(captured);
    }

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT::Sample
