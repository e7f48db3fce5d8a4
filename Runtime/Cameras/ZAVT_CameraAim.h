#pragma once

#include <optional>

#include "Runtime/Cameras/ZAVT_CameraConfig.h"
#include "Runtime/Core/ZAVT_Helicopter.h"
#include "Runtime/Input/ZAVT_InputState.h"

/// What the views from outside have in common: the point that they circle, how they face it, and how free look
/// swings them around it.
namespace GravenfoldGames::ZAVT::ZAVT_CameraAim {

/// The centre of mass as this frame shows it, or the origin of a helicopter without a body.
Vec3 PivotOf(const ZAVT_Helicopter& heli);

/// The upright rotation that faces `point` from `eye`. Nothing when the two are too close to give a direction.
std::optional<Quat> Facing(const Vec3& eye, const Vec3& point);

struct OrbitRules {
    float sensitivity;    ///< degrees per unit of look
    float pitchLimit;     ///< degrees up and down
    float recenterDelay;  ///< s
    float recenterRate;   ///< 1/s
    float restPitch;      ///< degrees; the yaw rests at 0
};

OrbitRules OrbitRulesOf(const ZAVT_CameraConfig& config, float restPitch);

/// Turns the angles while free look is held, and eases them back to rest once it has been released for a while.
/// The look is an amount rather than a rate, so it counts in full whatever the frame time.
void SteerOrbit(const OrbitRules& rules, const ZAVT_InputState& input, float dt, float& yaw, float& pitch,
                float& idleTime);

}  // namespace GravenfoldGames::ZAVT::ZAVT_CameraAim
