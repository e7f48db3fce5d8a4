#pragma once

#include "Runtime/Cameras/ZAVT_CameraMode.h"

namespace GravenfoldGames::ZAVT {

/// Trails the helicopter, looks a little way ahead of it, and widens its view with speed. Where the configuration
/// allows, free look swings it around the aircraft.
class ZAVT_ChaseCamera final : public ZAVT_CameraMode {
public:
    struct Settings {
        Vec3 anchorOffset{0.0f, 4.0f, -10.0f};  ///< m, in the helicopter's frame
        float positionRate = 4.0f;              ///< 1/s
        float rotationRate = 6.0f;              ///< 1/s
        float lookAheadByVelocity = 0.3f;       ///< s of flight
        float baseFov = 60.0f;                  ///< degrees, up to `fovAirspeedMin`
        float maxFov = 75.0f;                   ///< degrees, from `fovAirspeedMax` on
        float fovAirspeedMin = 10.0f;           ///< m/s
        float fovAirspeedMax = 60.0f;           ///< m/s
        float fovRate = 2.0f;                   ///< 1/s
    };

    explicit ZAVT_ChaseCamera(Settings authored) : settings(authored) {}

    void Activate() override;
    ZAVT_CameraPose Evaluate(float dt) override;
    bool WantsCollision() const override { return true; }

private:
    friend Insider;

    static constexpr float LeadVelocitySmoothRate = 12.0f;  ///< 1/s; hides the steps of the body's velocity

    Vec3 SwingAnchor(float dt);
    float FovAt(float airspeed) const;

    Settings settings;
    Vec3 curPos{0.0f};
    Quat curRot = IdentityRotation;
    float curFov = 0.0f;
    Vec3 leadVelocity{0.0f};
    bool seeded = false;  ///< the four above hold the last frame's result

    float orbitYaw = 0.0f;        ///< degrees, not wrapped
    float orbitPitch = 0.0f;      ///< degrees
    float orbitIdleTimer = 0.0f;  ///< s since free look was last held
};

}  // namespace GravenfoldGames::ZAVT
