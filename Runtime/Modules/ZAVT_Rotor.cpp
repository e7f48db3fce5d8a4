/*
 * Converts the engine's drive and the pilot's commands into forces and angular accelerations on
 * the rigid body. Each physics step turns the drive into rpm01 and an authority, bundles what the
 * stages share into a Step, and takes either the main or the tail path. The main path folds its
 * lift factors into one thrust-to-weight figure, which both the thrust and the hover hint use.
 * Results for other readers go into the helicopter's `rotors`, while OnFrameTick only spins the
 * mesh at the rpm01 the last step left behind.
 */
#include "Runtime/Modules/ZAVT_Rotor.h"

#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT {

namespace {

/// N
float WeightOf(const RigidBody& body) {
    return body.Mass() * glm::length(Physics::Gravity);
}

}  // namespace

void ZAVT_Rotor::Initialize(ZAVT_Helicopter& owner) {
    ZAVT_Module::Initialize(owner);
    // An authored hub is kept, also when the module is registered again.
    if (!settings.hub) settings.hub = Object();
}

void ZAVT_Rotor::OnFixedTick(float fixedDt) {
    ZAVT_Helicopter& heli = *Helicopter();
    if (!heli.FlightConfig() || !heli.RigidBody()) return;
    const ZAVT_FlightConfig& config = *heli.FlightConfig();

    rpm01 = Clamp01(heli.EngineRpm01Command());
    const float authority = config.ThrustVsRpmCurve().Evaluate(rpm01);
    const auto stepAt = [&](const Quat& rotation) {
        return Step{heli, config, *heli.RigidBody(), rotation, rotation * Axis::Up, authority};
    };

    if (settings.rotorRole == ZAVT_RotorRole::Main) {
        heli.rotors.mainRpm = settings.governedRpm * rpm01;
        heli.rotors.rpmNormalized = rpm01;
        const Transform frame = Object().TrueWorldTransform();
        ApplyMainRotor(stepAt(frame.rotation), frame.position, fixedDt);
    } else {
        heli.rotors.tailRpm = settings.governedRpm * rpm01;
        // It only turns the aircraft and pushes it sideways, along its own axes: where it sits does not matter.
        ApplyTailRotor(stepAt(Object().TrueWorldRotation()));
    }
}

/// `position` is the rotor object's own, in the world.
void ZAVT_Rotor::ApplyMainRotor(const Step& step, const Vec3& position, float fixedDt) {
    const Vec3 thrustPoint = ThrustPoint(step, position);

    // The tilt comes before ApplyThrust, which aims the force along discTiltDeg.
    TiltDisc(step, fixedDt);
    const float groundEffect = step.heli.rotors.groundEffectFactor = ComputeGroundEffect(step, thrustPoint);
    const float etl = step.heli.rotors.etlFactor = ComputeEtl(step);
    // The thrust at full collective in multiples of the aircraft's weight. With factors of 1.1 and
    // 1.2, a maximum of 2 and full authority it is 2.64.
    const float fullLeverToWeight = etl * groundEffect * step.config.MaxThrustToWeight() * step.authority;

    ApplyThrust(step, thrustPoint, fullLeverToWeight);
    ApplyCyclic(step);
    PublishHoverHint(step, fullLeverToWeight);
    ApplyReactionTorque(step);
}

Vec3 ZAVT_Rotor::ThrustPoint(const Step& step, const Vec3& position) const {
    const SceneObject* hub = settings.hub.Get();
    // Thrust through the centre of mass has no lever arm, so without a hub the tilted disc pushes
    // the aircraft but does not turn it.
    if (!hub) return step.body.WorldCenterOfMass();
    // Mostly the rotor's own object, whose position the caller already holds.
    return hub == &Object() ? position : hub->Position();
}

void ZAVT_Rotor::TiltDisc(const Step& step, float fixedDt) {
    // The components swap places: the cyclic's y tilts the disc forward (x), and its x tilts it to
    // the right (y).
    const Vec2 wanted = Vec2(step.heli.Cyclic().y, step.heli.Cyclic().x) * step.config.MaxDiscTiltDeg();
    discTiltDeg = discTiltEase.Step(discTiltDeg, wanted, step.config.DiscTiltResponse(), fixedDt);
    step.heli.rotors.discTilt = discTiltDeg;
}

float ZAVT_Rotor::ComputeGroundEffect(const Step& step, const Vec3& thrustPoint) const {
    constexpr float ReachWithoutKeys = 1.5f;  // rotor radii
    const ZAVT_FlightConfig& config = step.config;
    const Curve& curve = config.GroundEffectCurve();

    std::optional<float> height;
    if (config.GroundEffectEnabled() && settings.rotorRadius > 0.0f) {
        // The curve's time is height in rotor radii, so its last key tells how far down to look. A
        // last key at 2 with a radius of 5 m gives 10 m.
        const float reach = (curve.Keys().empty() ? ReachWithoutKeys : curve.Keys().back().time) * settings.rotorRadius;
        height = step.heli.DistanceToGround(thrustPoint, reach, config.GroundEffectLayers());
    }
    step.heli.rotors.isInGroundEffect = height.has_value();
    if (!height) return 1.0f;

    // Only the gain above 1 is scaled, and a curve below 1 counts as 1. At 2.5 m with a 5 m radius
    // the curve is read at 0.5; if it gives 1.2 there, a boost of 1.5 makes the factor 1.3 at a
    // profile blend of 0, and 1.2 at a blend of 1.
    const float cushion = std::max(curve.Evaluate(*height / settings.rotorRadius), 1.0f) - 1.0f;
    return 1.0f + cushion * Lerp(config.ArcadeGroundEffectBoost(), 1.0f, Clamp01(config.ProfileBlend()));
}

float ZAVT_Rotor::ComputeEtl(const Step& step) {
    if (!step.config.EtlEnabled()) return 1.0f;
    // Speed along the shaft is left out, so a purely vertical climb earns no extra lift.
    const float speedAcrossDisc = glm::length(ProjectOnPlane(step.body.LinearVelocity(), step.shaft));
    return std::max(step.config.EtlCurve().Evaluate(speedAcrossDisc), 1.0f);
}

void ZAVT_Rotor::ApplyThrust(const Step& step, const Vec3& thrustPoint, float fullLeverToWeight) const {
    // The collective runs from -1 to 1 and the curve from 0 to 1, so a centred lever reads the
    // curve at 0.5.
    const float thrust01 = step.config.CollectiveThrustCurve().Evaluate((step.heli.Collective() + 1.0f) * 0.5f);
    const Quat tilt =
        AngleAboutUnitAxis(discTiltDeg.x, Axis::Right) * AngleAboutUnitAxis(-discTiltDeg.y, Axis::Forward);
    const Vec3 discAxis = step.rotation * (tilt * Axis::Up);
    step.body.AddForceAtPoint(discAxis * (thrust01 * fullLeverToWeight * WeightOf(step.body)), thrustPoint);
}

// This is the realistic share of the cyclic. At the arcade end it is nothing, and the hub's attitude assist steers.
void ZAVT_Rotor::ApplyCyclic(const Step& step) {
    const Vec2 cyclic = step.heli.Cyclic() * (step.config.RawCyclicScale() * step.authority * DegToRad);
    step.body.AddAngularAcceleration(step.rotation * Axis::Right * (cyclic.y * step.config.CyclicPitchAccel()) -
                                     step.rotation * Axis::Forward * (cyclic.x * step.config.CyclicRollAccel()));
}

void ZAVT_Rotor::PublishHoverHint(const Step& step, float fullLeverToWeight) {
    // Hover needs curve value times fullLeverToWeight to equal 1. For a figure of 2 the curve must
    // reach 0.5; if it does so at 0.6, the hint is 0.2. At a figure of 1 or less the hint is full
    // collective, and the test for 0 avoids a division by zero.
    const float lever01 = fullLeverToWeight > 0.0f ? InverseEvaluate01(step.heli, 1.0f / fullLeverToWeight) : 1.0f;
    step.heli.rotors.hoverCollectiveHint = ClampSigned(2.0f * lever01 - 1.0f);
}

float ZAVT_Rotor::InverseEvaluate01(const ZAVT_Helicopter& heli, float y) {
    if (y <= 0.0f) return 0.0f;
    if (y >= 1.0f) return 1.0f;
    return heli.CollectiveReaching01(y);
}

// With 40 deg/s² at hover and 50 % torque the reaction is 20. A compensation of 0.75 leaves 5 to
// turn the aircraft, but the published demand uses the whole 20: against a pedal acceleration of
// 80 it is 0.25.
void ZAVT_Rotor::ApplyReactionTorque(const Step& step) const {
    const ZAVT_FlightConfig& config = step.config;
    const float reaction = config.ReactionYawAccelAtHover() * step.heli.TorquePercent() * 0.01f;  // deg/s²
    const float uncompensated = reaction * (1.0f - config.AutoTorqueCompensation01());
    step.body.AddAngularAcceleration(step.shaft * (uncompensated * settings.spinDirection * DegToRad));

    step.heli.rotors.reactionTorqueDemand =
        config.PedalYawAccel() > 0.0f ? Clamp01(reaction / config.PedalYawAccel()) : 0.0f;
}

void ZAVT_Rotor::ApplyTailRotor(const Step& step) {
    constexpr float FullTendencyToWeight = 0.02f;

    const float yaw = step.heli.Pedal() * step.config.PedalYawAccel() * step.authority;  // deg/s²
    step.body.AddAngularAcceleration(step.shaft * (yaw * DegToRad));

    // A tendency of 1 at full authority pushes to the right with 2 % of the weight.
    if (const float tendency = step.config.TranslatingTendency(); tendency > 0.0f) {
        step.body.AddForce(step.rotation * Axis::Right *
                           (WeightOf(step.body) * tendency * FullTendencyToWeight * step.authority));
    }
}

void ZAVT_Rotor::OnFrameTick(float dt) {
    // One turn per minute is 360 degrees in 60 s. At 400 rpm a frame of 0.02 s turns the mesh by
    // 48 degrees.
    constexpr float DegreesPerSecondPerRpm = 6.0f;
    if (!settings.spinningMesh) return;

    const Quat turn = AngleAxis(rpm01 * settings.governedRpm * DegreesPerSecondPerRpm * dt, settings.spinAxis);
    // Multiplying on the right applies the turn in the mesh's own frame, where spinAxis is given.
    settings.spinningMesh->SetLocalRotation(settings.spinningMesh->LocalTransform().rotation * turn);
}

}  // namespace GravenfoldGames::ZAVT
