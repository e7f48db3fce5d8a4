/*
 * Stateless helpers that find a helicopter's centre of mass as drawn, turn a line of sight into an
 * upright rotation, and steer a pair of orbit angles. The caller owns the yaw, pitch and idle time
 * and passes them in again on the next call, so two views can swing independently.
 */
#include "Runtime/Cameras/ZAVT_CameraAim.h"

#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT::ZAVT_CameraAim {

Vec3 PivotOf(const ZAVT_Helicopter& heli) {
    // The body's own `WorldCenterOfMass` moves only at physics steps, and would make the picture stutter.
    const Transform shown = heli.Object().WorldTransform();
    return heli.RigidBody() ? shown.TransformPoint(heli.RigidBody()->LocalCenterOfMass()) : shown.position;
}

std::optional<Quat> Facing(const Vec3& eye, const Vec3& point) {
    constexpr float MinDistanceSquared = 0.0001f;  // m²
    constexpr float NearlyVertical = 0.999f;       // within 2.6°, where world up no longer tells which way is up

    const Vec3 sight = point - eye;
    // The limit is 1 cm, which also keeps the normalisation below from dividing by zero.
    if (LengthSquared(sight) <= MinDistanceSquared) return std::nullopt;

    const Vec3 direction = glm::normalize(sight);
    return LookRotation(direction, std::abs(direction.y) > NearlyVertical ? Axis::Forward : Axis::Up);
}

OrbitRules OrbitRulesOf(const ZAVT_CameraConfig& config, float restPitch) {
    return {config.OrbitSensitivity(), config.PitchClampOrbit(), config.RecenterDelay(), config.RecenterRate(),
            restPitch};
}

void SteerOrbit(const OrbitRules& rules, const ZAVT_InputState& input, float dt, float& yaw, float& pitch,
                float& idleTime) {
    if (input.freeLookHeld) {
        yaw += input.look.x * rules.sensitivity;
        // A positive look.y lowers the pitch: at a sensitivity of 0.15, 20 units take 10° to 7°.
        pitch = Clamp(pitch - input.look.y * rules.sensitivity, -rules.pitchLimit, rules.pitchLimit);
        idleTime = 0.0f;
        return;
    }

    idleTime += dt;
    // The idle time keeps growing past the delay, so the easing goes on until free look zeroes it.
    if (idleTime < rules.recenterDelay) return;
    yaw = ZAVT_Damp::ExpStep(yaw, 0.0f, rules.recenterRate, dt);
    pitch = ZAVT_Damp::ExpStep(pitch, rules.restPitch, rules.recenterRate, dt);
}

}  // namespace GravenfoldGames::ZAVT::ZAVT_CameraAim
