/*
 * Trails the helicopter from an anchor fixed in its own frame, which free look can swing around
 * it. Position, lead velocity, field of view and rotation each ease towards a goal at their own
 * rate. The first evaluation after an activation takes the goals at once, so the camera does not
 * fly in from its last stay.
 */
#include "Runtime/Cameras/ZAVT_ChaseCamera.h"

#include "Runtime/Cameras/ZAVT_CameraAim.h"
#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT {

void ZAVT_ChaseCamera::Activate() {
    seeded = false;
    orbitYaw = orbitPitch = orbitIdleTimer = 0.0f;
}

ZAVT_CameraPose ZAVT_ChaseCamera::Evaluate(float dt) {
    const ZAVT_Helicopter& heli = *Target();
    const Transform frame = heli.Object().WorldTransform();
    const Vec3 velocity = heli.RigidBody() ? heli.RigidBody()->LinearVelocity() : Vec3(0.0f);
    const auto follow = [&](auto& value, const auto& goal, float rate) {
        value = seeded ? ZAVT_Damp::ExpStep(value, goal, rate, dt) : goal;
    };

    follow(curPos, frame.TransformPoint(SwingAnchor(dt)), settings.positionRate);
    follow(leadVelocity, velocity, LeadVelocitySmoothRate);
    follow(curFov, FovAt(heli.Airspeed()), settings.fovRate);

    // The aim leads the motion: at 40 m/s a factor of 0.1 looks 4 m ahead.
    const Vec3 lookPoint = frame.position + leadVelocity * settings.lookAheadByVelocity;
    if (const auto facing = ZAVT_CameraAim::Facing(curPos, lookPoint)) {
        follow(curRot, *facing, settings.rotationRate);
    } else if (!seeded) {
        // With no direction and no earlier rotation to keep, the camera's present one serves as
        // the start.
        curRot = Cam() ? Cam()->Object().Rotation() : frame.rotation;
    }

    // Set only after the last follow, since they all read it.
    seeded = true;
    return {curPos, curRot, curFov};
}

Vec3 ZAVT_ChaseCamera::SwingAnchor(float dt) {
    if (!Config() || !Config()->OrbitEnabled()) return settings.anchorOffset;

    if (Input()) {
        const auto rules = ZAVT_CameraAim::OrbitRulesOf(*Config(), 0.0f);
        ZAVT_CameraAim::SteerOrbit(rules, Input()->CurrentState(), dt, orbitYaw, orbitPitch, orbitIdleTimer);
    }
    // A yaw of 180° takes an offset of (0, 3, -12) to (0, 3, 12), still in the helicopter's frame.
    return Euler(orbitPitch, orbitYaw, 0.0f) * settings.anchorOffset;
}

float ZAVT_ChaseCamera::FovAt(float airspeed) const {
    const float speed01 = InverseLerp01(settings.fovAirspeedMin, settings.fovAirspeedMax, airspeed);
    return Lerp(settings.baseFov, settings.maxFov, speed01);
}

}  // namespace GravenfoldGames::ZAVT
