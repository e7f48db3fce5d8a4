#include "Sample/Aircraft/TrainerCollective.h"

#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

// The lever's ends ask for more than full or least thrust can reach, so that held, they are full or least thrust.
constexpr float ClimbAtFullLever = 12.0f;  // m/s; full thrust climbs at 8.4
constexpr float SinkAtLeastLever = 20.0f;  // m/s; least thrust sinks at 15.5
constexpr float MostAcceleration = 8.0f;   // m/s², more than either end of the lever gives

constexpr float ClosingRate = 2.0f;  // 1/s at which it closes on the wanted climb
constexpr float TrimRate = 15.0f;    // 1/s at which the trim learns
/// m/s². Enough to let the skids carry half the weight, or to make up for the drag of a lowered nose at full speed.
constexpr float MostTrim = 5.0f;
/// Beyond this, a change of speed was a knock or a jump, not anything that the lever did.
constexpr float MostLearnedAcceleration = 20.0f;  // m/s²

float SmoothStep01(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void TrainerCollective::Initialize(ZAVT_Helicopter& owner) {
    ZAVT_Module::Initialize(owner);
    owner.OnRespawned.Subscribe(*this, &TrainerCollective::Forget);
}

void TrainerCollective::Forget() {
    trim = 0.0f;
    hasLastStep = false;
}

void TrainerCollective::OnFixedTick(float fixedDt) {
    if (!settings.pilot || !settings.controls || !Helicopter()->RigidBody() || !Helicopter()->FlightConfig()) return;

    const ZAVT_InputState pilot = settings.pilot->CurrentState();
    settings.controls->SetCommandCyclic(pilot.cyclic);
    settings.controls->SetCommandPedal(pilot.pedals);

    const RigidBody& body = *Helicopter()->RigidBody();
    const Vec3 velocity = body.LinearVelocity();
    const float climb = velocity.y;
    if (hasLastStep && fixedDt > 0.0f) LearnTrim(lastAsked, (climb - lastClimb) / fixedDt, fixedDt);

    const float lever = ClampSigned(pilot.collective);
    const float asked = WantedAcceleration(lever, climb, WantedClimb(lever, HorizontalLength(velocity)));
    // Thrust along a tilted mast lifts only its upright share.
    const float upright = std::max((body.Rotation() * Axis::Up).y, 0.5f);
    const float gravity = glm::length(Physics::Gravity);
    const auto [collective, end] = LeverFor((1.0f + (asked + trim) / gravity) / upright);
    settings.controls->SetCommandCollective(collective);

    lastClimb = climb;
    lastAsked = asked;
    lastEnd = end;
    hasLastStep = true;
}

float TrainerCollective::WantedClimb(float lever, float speed) const {
    const float flying01 = SmoothStep01(InverseLerp01(settings.slowSpeed, settings.flyingSpeed, speed));
    const float atRest = -settings.restingSink * (1.0f - flying01);
    return lever >= 0.0f ? Lerp(atRest, ClimbAtFullLever, lever) : Lerp(atRest, -SinkAtLeastLever, -lever);
}

float TrainerCollective::WantedAcceleration(float lever, float climb, float wanted) const {
    const float closing = ClosingRate * (wanted - climb);
    if (closing >= 0.0f) return std::min(closing, MostAcceleration);
    // Down toward it: gently from a hover, firmly out of a climb, and as fast as a lowered lever asks.
    const float mostDown = std::max(settings.settling + settings.braking * std::max(climb, 0.0f),
                                    MostAcceleration * std::max(-lever, 0.0f));
    return std::max(closing, -mostDown);
}

void TrainerCollective::LearnTrim(float asked, float measured, float fixedDt) {
    if (!(std::abs(measured) < MostLearnedAcceleration)) return;
    const float missing = asked - measured;
    // A lever at its end can give no more that way.
    if ((lastEnd > 0 && missing > 0.0f) || (lastEnd < 0 && missing < 0.0f)) return;
    trim = Clamp(trim + missing * TrimRate * fixedDt, -MostTrim, MostTrim);
}

std::pair<float, int> TrainerCollective::LeverFor(float weights) const {
    // The hint is where the thrust curve gives one weight, so its value there is one weight's share of full thrust.
    const Curve& thrust = Helicopter()->FlightConfig()->CollectiveThrustCurve();
    const float oneWeight = thrust.Evaluate((Helicopter()->HoverCollectiveHint() + 1.0f) * 0.5f);
    const float share = weights * oneWeight;
    const int end = share <= thrust.Evaluate(0.0f) ? -1 : share >= thrust.Evaluate(1.0f) ? 1 : 0;
    return {Helicopter()->CollectiveReaching01(share) * 2.0f - 1.0f, end};
}

}  // namespace GravenfoldGames::ZAVT::Sample
