#pragma once

#include <memory>
#include <optional>

#include "Runtime/Cameras/ZAVT_CameraCollision.h"
#include "Runtime/Cameras/ZAVT_CameraShake.h"
#include "Runtime/Cameras/ZAVT_ChaseCamera.h"
#include "Runtime/Cameras/ZAVT_CockpitCamera.h"
#include "Runtime/Cameras/ZAVT_OrbitCameraMode.h"

namespace GravenfoldGames::ZAVT {

/// Drives one camera after every frame: the active mode proposes a pose, the feel layers work on it, and a change of
/// mode blends into it. Without a target, a camera or an active mode, the camera stays where it is.
class ZAVT_CameraManager final : public Component {
public:
    enum class Mode { Chase = 0, Cockpit = 1, Orbit = 2 };

    struct Settings {
        Ref<ZAVT_Helicopter> target{};
        Ref<Camera> cam{};
        Ref<ZAVT_ChaseCamera> chase{};
        Ref<ZAVT_CockpitCamera> cockpit{};
        Ref<ZAVT_OrbitCameraMode> orbit{};
        Mode startMode = Mode::Chase;                 ///< entered with every new target
        std::shared_ptr<ZAVT_CameraConfig> config{};  ///< without one there are no layers, blends or crash impulses
    };

    explicit ZAVT_CameraManager(Settings authored) : settings(std::move(authored)) {}

    /// The mode last asked for, whether the rig has it or not.
    Mode CurrentMode() const { return mode; }
    const std::shared_ptr<ZAVT_CameraConfig>& Config() const { return settings.config; }

    /// Follows that helicopter, or none, listens to its input module, and enters the start mode.
    void SetTarget(const Ref<ZAVT_Helicopter>& helicopter);

    /// Starts the mode and the layers afresh, blending from the last pose shown if the configuration says so.
    void SetMode(Mode newMode);

    /// Enters the next mode that the rig has, which may be the current one again.
    void ToggleMode();

private:
    friend Insider;

    static constexpr int ModeCount = 3;

    /// What the feel layers carry from frame to frame.
    struct Feel {
        Vec3 smoothedAccel{0.0f};  ///< m/s², world
        Vec3 sway{0.0f};           ///< m, world
        float bankRoll = 0.0f;     ///< degrees, positive with the right side low
        float fovKick = 0.0f;      ///< degrees
    };

    struct Blend {
        ZAVT_CameraPose fromPose;  ///< frozen, while the new mode's pose moves on
        float blendTimer = 0.0f;   ///< s
    };

    void OnEnable() override { Subscribe(settings.target); }
    void OnDisable() override { Unsubscribe(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    ZAVT_CameraMode* ResolveMode(Mode wanted) const;
    bool BlendsBetweenModes() const { return settings.config && settings.config->BlendDuration() > 0.0f; }
    void ApplyBlend(ZAVT_CameraPose& pose, float dt);

    // The target's events
    void Subscribe(const Ref<ZAVT_Helicopter>& helicopter);
    void Unsubscribe();
    void OnTargetCrashed(float magnitude);
    void OnTargetRespawned() { shake.Reset(); }

    // The feel layers, which need a live target, mode and configuration
    void ApplyLayers(ZAVT_CameraPose& pose, float dt);
    std::optional<float> ApplyCollisionArm(ZAVT_CameraPose& pose, float dt);
    void ApplyBankRoll(ZAVT_CameraPose& pose, const Transform& airframe, float dt);
    void ApplyHorizonLock(ZAVT_CameraPose& pose) const;
    void ApplySway(ZAVT_CameraPose& pose, float dt);
    void ApplyFovKick(ZAVT_CameraPose& pose, const Transform& airframe, float dt);
    void ApplyShake(ZAVT_CameraPose& pose, std::optional<float> clearance, float dt);
    float ContinuousShakeAmplitude() const;

    Settings settings;
    ZAVT_CameraShake shake;
    ZAVT_CameraCollision collision;
    Ref<ZAVT_InputManager> input;
    Ref<ZAVT_CameraMode> active;
    Ref<ZAVT_Helicopter> subscribedTarget;
    Mode mode = Mode::Chase;
    bool switchLatch = false;  ///< the camera switch was already pressed in the last frame
    Feel feel;
    std::optional<ZAVT_CameraPose> lastPose;  ///< as last written into the camera
    std::optional<Blend> blending;
};

}  // namespace GravenfoldGames::ZAVT
