/*
 * Computes a smoothed orbit pose around the target's pivot. Activation resets the angles and
 * clears `seeded`, so the next evaluation picks a starting distance and snaps into place. Later
 * evaluations apply zoom and steering, then ease position and rotation from the previous result.
 */
#include "Runtime/Cameras/ZAVT_OrbitCameraMode.h"

#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT {

void ZAVT_OrbitCameraMode::Activate() {
    seeded = false;
    yaw = idleTimer = 0.0f;
    pitch = settings.restPitch;
}

ZAVT_CameraPose ZAVT_OrbitCameraMode::Evaluate(float dt) {
    // This must come before `Zoom`, which subtracts from the distance.
    if (!seeded) curDistance = StartingDistance();
    if (Input()) {
        const ZAVT_InputState sample = Input()->CurrentState();
        Zoom(sample.zoom);
        ZAVT_CameraAim::SteerOrbit(Rules(), sample, dt, yaw, pitch, idleTimer);
    }

    const Vec3 pivot = ZAVT_CameraAim::PivotOf(*Target());
    // Only the heading is taken from the aircraft, so its pitch and roll don't swing the camera.
    const Quat bearing = Euler(pitch, HeadingOf(Target()->Object().Rotation()) + yaw, 0.0f);
    // With yaw 0, pitch 12 and a distance of 10 m, this lies about 9.8 m behind the pivot and 2.1
    // m above it.
    const Vec3 desired = pivot - bearing * Axis::Forward * curDistance;

    curPos = seeded ? ZAVT_Damp::ExpStep(curPos, desired, settings.positionRate, dt) : desired;
    // The camera faces the pivot from its eased position, not from `desired`, so the aim allows
    // for the lag. Without a facing, the last rotation stays.
    if (const auto facing = ZAVT_CameraAim::Facing(curPos, pivot)) {
        curRot = seeded ? ZAVT_Damp::ExpStep(curRot, *facing, settings.rotationRate, dt) : *facing;
    }

    seeded = true;
    return {curPos, curRot, settings.fov};
}

ZAVT_CameraAim::OrbitRules ZAVT_OrbitCameraMode::Rules() const {
    if (Config()) return ZAVT_CameraAim::OrbitRulesOf(*Config(), settings.restPitch);
    return {.sensitivity = settings.fallbackSensitivity,
            .pitchLimit = 80.0f,
            .recenterDelay = 2.5f,
            .recenterRate = 3.0f,
            .restPitch = settings.restPitch};
}

float ZAVT_OrbitCameraMode::StartingDistance() const {
    constexpr float FallbackMinDistance = 0.5f;  // m
    if (!Config()) return std::max(settings.defaultDistance, FallbackMinDistance);
    return Clamp(Config()->DefaultDistance(), Config()->MinDistance(), Config()->MaxDistance());
}

void ZAVT_OrbitCameraMode::Zoom(float amount) {
    const float closer = Config() ? Config()->ZoomSpeed() * amount : 0.0f;
    // A nonzero `closer` implies a configuration, so the dereferences here hold.
    if (closer != 0.0f) curDistance = Clamp(curDistance - closer, Config()->MinDistance(), Config()->MaxDistance());
}

}  // namespace GravenfoldGames::ZAVT
