#pragma once

#include "Platform/UI/Toggle.h"
#include "Runtime/Cameras/ZAVT_CameraManager.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Sets the settings panel's cockpit-view switch to the view in use each time the panel opens: the camera key changes
/// the view while the panel is closed, and a switch that showed the view of an earlier moment would turn the wrong way.
/// It belongs on an object that is active only while the panel is open.
class ShowTheViewInUse final : public Component {
public:
    static constexpr int ExecutionOrder = -1;  // before the switch's look, which takes up the switch when it is enabled

    struct Settings {
        Ref<ZAVT_CameraManager> cameras{};
        Ref<Toggle> cockpitView{};
    };

    explicit ShowTheViewInUse(Settings authored) : settings(std::move(authored)) {}

private:
    void OnEnable() override {
        if (!settings.cameras || !settings.cockpitView) return;
        settings.cockpitView->SetOnWithoutNotice(settings.cameras->CurrentMode() == ZAVT_CameraManager::Mode::Cockpit);
    }

    Settings settings;
};

}  // namespace GravenfoldGames::ZAVT::Sample
