#pragma once

#include "Runtime/Cameras/ZAVT_CameraMode.h"

namespace GravenfoldGames::ZAVT {

/// The pilot's eye, fixed to the helicopter's cockpit mount. Free look turns the head, which comes back on release.
class ZAVT_CockpitCamera final : public ZAVT_CameraMode {
public:
    struct Settings {
        Vec3 fallbackLocalOffset{0.0f, 1.2f, 1.5f};  ///< m; the eye in a helicopter that has no mount
        float cockpitFov = 60.0f;                    ///< degrees
        float yawClamp = 120.0f;                     ///< degrees to either side
        float pitchClamp = 60.0f;                    ///< degrees up and down
        float lookGain = 1.0f;                       ///< degrees per unit of look
        float recenterRate = 6.0f;                   ///< 1/s
    };

    explicit ZAVT_CockpitCamera(Settings authored) : settings(authored) {}

    void Activate() override { yaw = pitch = 0.0f; }
    ZAVT_CameraPose Evaluate(float dt) override;
    bool WantsPositionalShake() const override { return false; }
    bool InheritsAirframeRoll() const override { return true; }

private:
    friend Insider;

    Transform Mount() const;
    void TurnHead(const ZAVT_InputState& sample, float dt);

    Settings settings;
    float yaw = 0.0f;    ///< degrees, positive to the right
    float pitch = 0.0f;  ///< degrees, positive down
};

}  // namespace GravenfoldGames::ZAVT
