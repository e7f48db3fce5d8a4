#pragma once

#include "Runtime/Demo/ZAVT_SettingsPanel.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Lets the settings key close the cheat-sheet, rather than open a second panel over it. A player with only a gamepad
/// has no other way past the sheet. It belongs on an object that is active only while the sheet is open.
class CloseOnSettingsKey final : public Component {
public:
    static constexpr int ExecutionOrder = 1;  // after the settings panel has answered the same press

    struct Settings {
        Ref<Action> key{};
        Ref<Demo::ZAVT_ControlsPanel> cheatSheet{};
        Ref<Demo::ZAVT_SettingsPanel> settingsPanel{};
    };

    explicit CloseOnSettingsKey(Settings authored) : settings(std::move(authored)) {}

private:
    void OnFrame() override {
        if (!settings.key || !settings.key->WasPressed()) return;
        if (settings.settingsPanel) settings.settingsPanel->Close();
        if (settings.cheatSheet) settings.cheatSheet->Close();
    }

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT::Sample
