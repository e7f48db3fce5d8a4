#pragma once

#include <memory>

#include "Platform/Media/Camera.h"
#include "Runtime/Cameras/ZAVT_CameraConfig.h"
#include "Runtime/Cameras/ZAVT_CameraPose.h"
#include "Runtime/Core/ZAVT_Helicopter.h"
#include "Runtime/Input/ZAVT_InputManager.h"

namespace GravenfoldGames::ZAVT {

/// One way of looking at a helicopter. A mode does nothing by itself: the camera manager asks it for a pose.
class ZAVT_CameraMode : public Component {
public:
    /// For the manager, each time it is given a target. Any of the four may be missing.
    void Configure(Ref<ZAVT_Helicopter> newTarget, Ref<Camera> newCam, Ref<ZAVT_InputManager> newInput,
                   std::shared_ptr<ZAVT_CameraConfig> newConfig) {
        target = std::move(newTarget);
        cam = std::move(newCam);
        input = std::move(newInput);
        config = std::move(newConfig);
        OnConfigured();
    }

    /// Called on each entry into the mode, to forget the last stay.
    virtual void Activate() = 0;

    /// This frame's pose, before the feel layers. Called only while the target is live.
    virtual ZAVT_CameraPose Evaluate(float dt) = 0;

    // Which of the feel layers suit the mode

    virtual bool WantsCollision() const { return false; }
    virtual bool WantsPositionalShake() const { return true; }

    /// A pose that rolls with the airframe gets the horizon lock, and any other the bank-roll follow.
    virtual bool InheritsAirframeRoll() const { return false; }

protected:
    virtual void OnConfigured() {}

    const Ref<ZAVT_Helicopter>& Target() const { return target; }
    const Ref<Camera>& Cam() const { return cam; }
    const Ref<ZAVT_InputManager>& Input() const { return input; }
    const std::shared_ptr<ZAVT_CameraConfig>& Config() const { return config; }

private:
    Ref<ZAVT_Helicopter> target;
    Ref<Camera> cam;
    Ref<ZAVT_InputManager> input;
    std::shared_ptr<ZAVT_CameraConfig> config;
};

}  // namespace GravenfoldGames::ZAVT
