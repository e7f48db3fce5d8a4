/*
 * Adds the feel of flight to the pose that the active mode proposes. The acceleration is smoothed
 * first because both sway and kick read it, then the collision arm places the camera, one of two
 * roll layers turns it, and the shake comes last, held within the clearance that the arm reported.
 * What a layer eases from frame to frame lives in the shared feel state. The target, the active
 * mode and the configuration are used without a check here, so the caller must have made sure of
 * all three.
 */
#include "Runtime/Cameras/ZAVT_CameraManager.h"

#include "Platform/Scene/Scene.h"
#include "Runtime/Cameras/ZAVT_CameraAim.h"
#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT {

using ZAVT_Damp::ExpStep;

void ZAVT_CameraManager::ApplyLayers(ZAVT_CameraPose& pose, float dt) {
    const Transform airframe = settings.target->Object().WorldTransform();

    // The telemetry changes only at physics steps. The sway and the kick must not show them.
    feel.smoothedAccel = ExpStep(feel.smoothedAccel, settings.target->Acceleration(), Config()->AccelSmoothRate(), dt);

    const std::optional<float> clearance = ApplyCollisionArm(pose, dt);
    // A pose that rolls with the airframe already holds the full bank, so the lock takes roll
    // away; any other pose has a share of it added. Doing both would count the bank twice.
    if (active->InheritsAirframeRoll()) {
        ApplyHorizonLock(pose);
    } else {
        ApplyBankRoll(pose, airframe, dt);
    }
    ApplySway(pose, dt);
    ApplyFovKick(pose, airframe, dt);
    ApplyShake(pose, clearance, dt);
}

// Answers the arm's clearance, if there is an arm.
std::optional<float> ZAVT_CameraManager::ApplyCollisionArm(ZAVT_CameraPose& pose, float dt) {
    if (!Config()->CollisionEnabled() || !active->WantsCollision()) return std::nullopt;

    const ZAVT_Helicopter& heli = *settings.target;
    // The arm starts at the centre of mass, inside the hull, so the body and the root object go
    // along to be ruled out as obstacles.
    const auto arm =
        collision.Resolve(GetScene().Service<Physics>(), *Config(), {heli.RigidBody().Get(), &heli.Object()},
                          ZAVT_CameraAim::PivotOf(heli), pose.position, dt);
    pose.position = arm.position;
    return arm.clearance;
}

void ZAVT_CameraManager::ApplyBankRoll(ZAVT_CameraPose& pose, const Transform& airframe, float dt) {
    constexpr float MinRoll = 0.0001f;  // degrees

    // With a bank of 30° and a follow of 0.5 the camera settles at 15°.
    const float followed = BankAngleOf(airframe) * Config()->BankRollFollow01();
    feel.bankRoll = ExpStep(feel.bankRoll, followed, Config()->BankRollLagRate(), dt);

    // A positive bank lowers the right side, where a positive turn about the forward axis raises it.
    if (std::abs(feel.bankRoll) > MinRoll) pose.rotation *= AngleAxis(-feel.bankRoll, Axis::Forward);
}

void ZAVT_CameraManager::ApplyHorizonLock(ZAVT_CameraPose& pose) const {
    constexpr float NearlyVertical = 0.98f;  // within 11.5°, where levelling would spin the picture

    const Vec3 forward = pose.rotation * Axis::Forward;
    if (Config()->HorizonLock01() <= 0.0f || std::abs(forward.y) >= NearlyVertical) return;
    // The forward axis stays as it was, so only the roll changes: in a level view rolled by 40°, a
    // lock of 0.5 leaves about 20°.
    pose.rotation = LookRotation(forward, Slerp(pose.rotation * Axis::Up, Axis::Up, Config()->HorizonLock01()));
}

void ZAVT_CameraManager::ApplySway(ZAVT_CameraPose& pose, float dt) {
    // The camera lags against the acceleration. At a gain of 0.05, 4 m/s² asks for 0.2 m, while 12
    // m/s² asks for 0.6 m and is cut to a clamp of 0.5 m.
    const Vec3 lag = ClampLength(-feel.smoothedAccel * Config()->AccelSwayGain(), Config()->AccelSwayClamp());
    feel.sway = ExpStep(feel.sway, lag, Config()->AccelSwayRate(), dt);
    pose.position += feel.sway;
}

void ZAVT_CameraManager::ApplyFovKick(ZAVT_CameraPose& pose, const Transform& airframe, float dt) {
    // Acceleration towards the tail counts as zero, so braking lets the kick fade instead of
    // narrowing the view.
    const float surge = std::max(0.0f, glm::dot(feel.smoothedAccel, airframe.Forward()));
    feel.fovKick = ExpStep(feel.fovKick, surge * Config()->FovKickGain(), Config()->FovKickDecay(), dt);
    pose.fov += feel.fovKick;
}

void ZAVT_CameraManager::ApplyShake(ZAVT_CameraPose& pose, std::optional<float> clearance, float dt) {
    // Evaluated even when the continuous part is zero, because a crash impulse still has to show
    // and fade.
    const auto offsets = shake.Evaluate(*Config(), ContinuousShakeAmplitude(), dt, Time().Elapsed());

    if (active->WantsPositionalShake()) {
        // The offset lies along the camera's axes and must be turned into world space, after the
        // roll layers have settled those axes. With a share of 0.5 and a clearance of 0.3 m it
        // ends at most 0.15 m long, and a negative clearance leaves none.
        Vec3 offset = pose.rotation * offsets.position;
        // A camera that has been pushed into a tight spot must not be shaken into the wall.
        if (clearance) offset = ClampLength(offset, std::max(0.0f, Config()->ShakeClampVsClearance01() * *clearance));
        pose.position += offset;
    }
    pose.rotation *= Euler(offsets.euler.x, offsets.euler.y, offsets.euler.z);
}

float ZAVT_CameraManager::ContinuousShakeAmplitude() const {
    const ZAVT_CameraConfig& config = *Config();
    if (!config.ShakeEnabled()) return 0.0f;

    const ZAVT_Helicopter& heli = *settings.target;
    // The range is given backwards so that the wash grows towards the ground: with a height of 10
    // m, 2.5 m gives 0.75.
    const float groundWash01 = InverseLerp01(config.GroundWashHeight(), 0.0f, heli.AltitudeAGL());
    return config.IdleAmplitude() + config.RpmAmplitude() * heli.RotorRPMNormalized() +
           config.SpeedAmplitude() * heli.Airspeed() + config.GroundWashAmplitude() * groundWash01;
}

}  // namespace GravenfoldGames::ZAVT
