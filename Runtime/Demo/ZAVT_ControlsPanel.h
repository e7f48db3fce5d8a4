#pragma once

#include "Platform/UI/Button.h"
#include "Runtime/Demo/ZAVT_PanelLocks.h"

namespace GravenfoldGames::ZAVT::Demo {

/// The cheat-sheet of the controls. It greets the player at every start until it has been closed once, and locks
/// flight and camera input while it is open.
class ZAVT_ControlsPanel final : public Component {
public:
    /// The preference that reads 0 until the panel has been closed.
    static constexpr const char* KeyShown = "ZAVT_ControlsShown";

    struct Settings {
        Ref<SceneObject> panelRoot{};  ///< active while the panel is open; not this component's own object
        Ref<ZAVT_InputManager> input{};
        Ref<Button> toggleButton{};
        Ref<Button> closeButton{};
        Ref<Button> backdropButton{};  ///< closes it too
        bool autoShowFirstRun = true;
    };

    explicit ZAVT_ControlsPanel(Settings authored) : settings(std::move(authored)) {}

    void Toggle() { SetOpen(!isOpen); }
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }

private:
    friend Insider;

    void OnFirstFrame() override;
    void SetOpen(bool open);

    Settings settings;
    ZAVT_PanelLocks locks;
    bool isOpen = false;
};

}  // namespace GravenfoldGames::ZAVT::Demo
