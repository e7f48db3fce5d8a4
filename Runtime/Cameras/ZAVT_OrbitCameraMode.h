#pragma once

#include "Runtime/Cameras/ZAVT_CameraAim.h"
#include "Runtime/Cameras/ZAVT_CameraMode.h"

namespace GravenfoldGames::ZAVT {

/// Circles the helicopter's centre of mass at a distance that zooms. It turns with the aircraft's heading, but neither
/// pitches nor rolls with it.
class ZAVT_OrbitCameraMode final : public ZAVT_CameraMode {
public:
    struct Settings {
        float defaultDistance = 10.0f;      ///< m, for a rig without a configuration
        float restPitch = 12.0f;            ///< degrees, positive looking down from above
        float fallbackSensitivity = 0.15f;  ///< degrees per unit of look, for a rig without a configuration
        float positionRate = 8.0f;          ///< 1/s
        float rotationRate = 10.0f;         ///< 1/s
        float fov = 60.0f;                  ///< degrees
    };

    explicit ZAVT_OrbitCameraMode(Settings authored) : settings(authored) {}

    void Activate() override;
    ZAVT_CameraPose Evaluate(float dt) override;
    bool WantsCollision() const override { return true; }

private:
    friend Insider;

    ZAVT_CameraAim::OrbitRules Rules() const;
    float StartingDistance() const;
    void Zoom(float amount);

    Settings settings;
    float yaw = 0.0f;          ///< degrees from the helicopter's heading, not wrapped
    float pitch = 0.0f;        ///< degrees
    float idleTimer = 0.0f;    ///< s since free look was last held
    float curDistance = 0.0f;  ///< m
    Vec3 curPos{0.0f};
    Quat curRot = IdentityRotation;
    bool seeded = false;  ///< the three above hold the last frame's result
};

}  // namespace GravenfoldGames::ZAVT
