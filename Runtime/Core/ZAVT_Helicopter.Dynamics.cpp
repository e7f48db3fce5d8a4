#include "Runtime/Core/ZAVT_Helicopter.h"

// Everything here is applied as an acceleration, so mass and inertia play no part in it.

namespace GravenfoldGames::ZAVT {

using enum ZAVT_AssistActivity;

namespace {

constexpr float LeastAssistShare = 0.001f;

/// 1 with a control centred, fading to 0 as soon as the pilot moves it in earnest.
float HandsOff01(float deflection) {
    constexpr float FadedOutAt = 0.1f;
    return 1.0f - std::min(1.0f, std::abs(deflection) / FadedOutAt);
}

/// The attitude assist's effort, -1..1, to close an error that is already shrinking at `closingRate` (rad/s).
float AssistEffort(float errorDeg, float closingRate) {
    constexpr float PerDegree = 0.08f;
    constexpr float PerDegreePerSecond = 0.02f;
    return ClampSigned(errorDeg * PerDegree - closingRate * RadToDeg * PerDegreePerSecond);
}

}  // namespace

void ZAVT_Helicopter::FixedDynamicsStep() {
    if (!FlightConfig() || !rigid) return;
    const ZAVT_FlightConfig& config = *FlightConfig();
    // Bodies are destroyed only at the end of a frame, and all that is added here waits for the next advance, so the
    // body and its velocity are the same in every stage of this step.
    GravenfoldGames::RigidBody& body = *rigid;
    const Vec3 velocity = body.LinearVelocity();
    const Transform frame = Object().TrueWorldTransform();

    ApplyDragAndDamping(config, body, frame, velocity);

    assistActivity = None;
    if (!(config.AttitudeAssist01() > LeastAssistShare)) return;

    // The assist and the limits turn the aircraft about the same two axes.
    const Axes& turned = AxesOf(frame.rotation);
    ApplyAttitudeAssist(config, body, turned.right, turned.forward);
    assistActivity |= TorqueCompensation;  // the main rotor does that, by holding back its reaction
    ApplyDriftDamper(config, body, velocity);
    ApplyYawDamper(config, body, turned.up);
    ApplyAttitudeLimit(config, body, config.MaxBankDeg(), RollAngle(), BodyAngularRates().z, turned.forward);
    ApplyAttitudeLimit(config, body, config.MaxPitchDeg(), PitchAngle(), BodyAngularRates().x, turned.right);
}

void ZAVT_Helicopter::ApplyDragAndDamping(const ZAVT_FlightConfig& config, GravenfoldGames::RigidBody& body,
                                          const Transform& frame, const Vec3& velocity) {
    const Vec3 airflow = frame.InverseTransformDirection(velocity);
    body.AddAcceleration(frame.TransformDirection(-config.DragCoefficients() * airflow * glm::abs(airflow)));

    const Vec3 spin = frame.InverseTransformDirection(body.AngularVelocity());
    body.AddAngularAcceleration(frame.TransformDirection(-config.AeroAngularDamping() * spin));
}

void ZAVT_Helicopter::ApplyAttitudeAssist(const ZAVT_FlightConfig& config, GravenfoldGames::RigidBody& body,
                                          const Vec3& right, const Vec3& forward) {
    const float strength = config.AttitudeAssist01() * config.AttitudeAssistMaxAccel() * DegToRad;
    const Vec2 wantedDeg = Cyclic() * config.MaxAssistBankDeg();  // x right side down, y nose down

    const float noseDown = AssistEffort(wantedDeg.y + PitchAngle(), BodyAngularRates().x);
    const float rightDown = AssistEffort(wantedDeg.x - RollAngle(), -BodyAngularRates().z);
    body.AddAngularAcceleration((right * noseDown - forward * rightDown) * strength);
    assistActivity |= StabilityAugmentation | AutoLevel;
}

void ZAVT_Helicopter::ApplyDriftDamper(const ZAVT_FlightConfig& config, GravenfoldGames::RigidBody& body,
                                       const Vec3& velocity) {
    constexpr float LeastGain = 0.0001f;  // 1/s

    const float fadeSpeed = config.HoverHoldMaxSpeed();
    const float slow01 = fadeSpeed > 0.0f ? 1.0f - std::min(1.0f, HorizontalLength(velocity) / fadeSpeed) : 1.0f;
    const float centred01 = std::min(HandsOff01(Cyclic().x), HandsOff01(Cyclic().y));
    const float gain = slow01 * centred01 * config.HoverHold01() * config.HoverHoldStrength();
    if (!(gain > LeastGain)) return;

    body.AddAcceleration(Vec3(velocity.x, 0.0f, velocity.z) * -gain);
    assistActivity |= PositionHold;
}

void ZAVT_Helicopter::ApplyYawDamper(const ZAVT_FlightConfig& config, GravenfoldGames::RigidBody& body,
                                     const Vec3& up) {
    const float gain = HandsOff01(Pedal()) * config.HoverHold01() * config.HoverHoldYawStrength();
    if (!(gain > 0.0f)) return;

    body.AddAngularAcceleration(up * (-BodyAngularRates().y * gain));
    assistActivity |= YawDamp;
}

// A critically damped spring that starts softly, growing with the square of the depth into the zone before the limit,
// and stiffens beyond the limit itself. Turning about `axis` reduces a positive angle.
void ZAVT_Helicopter::ApplyAttitudeLimit(const ZAVT_FlightConfig& config, GravenfoldGames::RigidBody& body,
                                         float limitDeg, float angleDeg, float rate, const Vec3& axis) {
    constexpr float LeastZoneDeg = 0.0001f;
    constexpr float OvershootStiffening = 3.0f;

    const float softStartDeg = limitDeg * AttitudeLimitSoftStart;
    if (limitDeg <= 0.0f || std::abs(angleDeg) <= softStartDeg) return;

    const float zoneDeg = std::max(limitDeg - softStartDeg, LeastZoneDeg);
    const float depth = (std::abs(angleDeg) - softStartDeg) / zoneDeg;  // 1 at the limit
    const float frequency = config.AttitudeLimitStiffness();
    const float restoring = frequency * frequency * zoneDeg * DegToRad *
                            (depth * depth + OvershootStiffening * std::max(depth - 1.0f, 0.0f));
    const float damping = 2.0f * frequency * rate;

    body.AddAngularAcceleration(axis * (config.AttitudeAssist01() * (std::copysign(restoring, angleDeg) - damping)));
    assistActivity |= AttitudeLimit;
}

}  // namespace GravenfoldGames::ZAVT
