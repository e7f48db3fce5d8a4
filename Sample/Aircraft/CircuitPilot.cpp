#include "Sample/Aircraft/CircuitPilot.h"

namespace GravenfoldGames::ZAVT::Sample {

void CircuitPilot::OnFixedTick(float) {
    constexpr float RejoinRate = 0.15f;  // 1/s at which it closes on the circle
    constexpr float SpeedRate = 0.5f;    // 1/s at which it closes on the velocity that it wants

    if (!settings.controls || !Helicopter()->RigidBody()) return;

    const RigidBody& body = *Helicopter()->RigidBody();
    const Vec3 toCenter = settings.center - body.Position();
    const Vec3 inward = NormalizedOrZero(ProjectOnPlane(toCenter, Axis::Up));
    const Vec3 along = glm::cross(inward, Axis::Up);

    const float outside = HorizontalLength(toCenter) - settings.radius;
    const Vec3 wanted = ClampLength(along * settings.speed + inward * (outside * RejoinRate), settings.speed);
    const Vec3 turning = inward * (settings.speed * settings.speed / settings.radius);
    const Vec3 againstDrag = wanted * body.LinearDamping();

    settings.controls->SetCommandCyclic(
        CyclicFor((wanted - body.LinearVelocity()) * SpeedRate + turning + againstDrag));
    settings.controls->SetCommandPedal(PedalFor(wanted));
    settings.controls->SetCommandCollective(CollectiveFor(toCenter.y));
}

// The attitude assist turns cyclic into lean, and lean turns a share of the lift into acceleration.
Vec2 CircuitPilot::CyclicFor(const Vec3& acceleration) const {
    const Vec3 local = Euler(0.0f, -Helicopter()->Heading(), 0.0f) * acceleration;
    const Vec2 leanDeg = Vec2(local.x, local.z) / glm::length(Physics::Gravity) * RadToDeg;
    return leanDeg / Helicopter()->FlightConfig()->MaxAssistBankDeg();
}

float CircuitPilot::PedalFor(const Vec3& course) const {
    constexpr float PerDegree = 0.04f;
    return std::remainder(HeadingOf(LookRotation(course)) - Helicopter()->Heading(), 360.0f) * PerDegree;
}

float CircuitPilot::CollectiveFor(float heightError) const {
    constexpr float ClimbPerMetre = 0.4f;  // 1/s
    constexpr float MaxClimb = 3.0f;       // m/s
    constexpr float LeverPerClimb = 0.4f;  // per m/s
    const float climb = Clamp(heightError * ClimbPerMetre, -MaxClimb, MaxClimb);
    return Helicopter()->HoverCollectiveHint() + (climb - Helicopter()->VerticalSpeed()) * LeverPerClimb;
}

}  // namespace GravenfoldGames::ZAVT::Sample
