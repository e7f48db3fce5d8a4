#include "Runtime/Core/ZAVT_Helicopter.h"

#include <cstring>
#include <string>

#include <fmt/format.h>

#include "Platform/Base/CacheCheck.h"
#include "Platform/Base/Clock.h"
#include "Platform/Physics/BoxCollider.h"

namespace GravenfoldGames::ZAVT {

float BankAngleOf(const Transform& frame) {
    return BankAngleOf(frame.Right(), frame.Up());
}

float BankAngleOf(const Vec3& right, const Vec3& up) {
    return std::atan2(-right.y, up.y) * RadToDeg;
}

namespace {

template <class Value>
bool SameBits(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

std::string Described(const Quat& rotation, const Vec3& right, const Vec3& up, const Vec3& forward) {
    const auto vector = [](const Vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); };
    return fmt::format("rotation (w {}, x {}, y {}, z {}), right {}, up {}, forward {}", rotation.w, rotation.x,
                       rotation.y, rotation.z, vector(right), vector(up), vector(forward));
}

}  // namespace

const ZAVT_Helicopter::Axes& ZAVT_Helicopter::AxesOf(const Quat& rotation) {
    if (!SameBits(rotation, axes.rotation)) axes = Axes::Of(rotation);

    if constexpr (CheckCaches) {
        const Axes fresh = Axes::Of(rotation);
        if (!SameBits(fresh.rotation, axes.rotation) || !SameBits(fresh.right, axes.right) ||
            !SameBits(fresh.up, axes.up) || !SameBits(fresh.forward, axes.forward)) {
            CacheDisagrees("ZAVT_Helicopter::AxesOf", Described(axes.rotation, axes.right, axes.up, axes.forward),
                           Described(fresh.rotation, fresh.right, fresh.up, fresh.forward));
        }
    }
    return axes;
}

void ZAVT_Helicopter::RecomputeTelemetry() {
    if (!rigid) return;
    const Transform frame = Object().TrueWorldTransform();
    const Axes& turned = AxesOf(frame.rotation);
    const Vec3& forward = turned.forward;
    const Vec3 velocity = rigid->LinearVelocity();

    telemetry.acceleration = hasAccelPrev ? (velocity - prevVelForAccel) / FixedStep() : Vec3(0.0f);
    prevVelForAccel = velocity;
    hasAccelPrev = true;

    telemetry.airspeed = glm::length(velocity);
    telemetry.groundSpeed = HorizontalLength(velocity);
    telemetry.verticalSpeed = velocity.y;

    telemetry.attitude = frame.rotation;
    telemetry.heading = HeadingOf(frame.rotation, forward);
    telemetry.pitchAngle = std::atan2(forward.y, HorizontalLength(forward)) * RadToDeg;
    telemetry.rollAngle = BankAngleOf(turned.right, turned.up);
    telemetry.bodyAngularRates = frame.InverseTransformDirection(rigid->AngularVelocity());

    telemetry.altitudeMSL = frame.position.y - settings.seaLevelY;
    ProbeGround(frame);
}

/// A pose set between two steps would otherwise reach the instruments only with the next step, which may come a few
/// frames later. Within a step the telemetry is recomputed at its end, and the modules still to tick read the step's.
void ZAVT_Helicopter::TelemetryAfterTeleport() {
    if (dispatching) return;
    hasAccelPrev = false;  // it starts afresh there, rather than from the speed that it had where it was
    RecomputeTelemetry();
}

void ZAVT_Helicopter::ProbeGround(const Transform& frame) {
    // The body is on this object, so this is its centre of mass in the world, turned out of the pose at hand.
    const Vec3 centerOfMass = frame.TransformPoint(rigid->LocalCenterOfMass());
    const auto height = DistanceToGround(centerOfMass, settings.groundProbeRange, settings.groundMask);
    telemetry.altitudeAGL = height.value_or(settings.groundProbeRange);
    telemetry.isGrounded = height && *height <= settings.groundedThreshold;
}

std::optional<float> ZAVT_Helicopter::DistanceToGround(const Vec3& origin, float reach, LayerMask layers) const {
    constexpr float StepInside = 0.01f;  // m; a ray does not see the collider in which it starts
    if (!physics || !(reach > 0.0f)) return std::nullopt;

    // Every cast runs down one line, so the colliders near it are found once for all of them, and mostly kept from
    // the step before.
    const RayPath line = physics->PathOf({origin, Axis::Down, reach, layers}, groundNeighbourhood);
    // With only its own colliders near the line, every cast below would step through them and find no ground.
    if (line.MeetsOnlyWithin(Object())) return std::nullopt;

    float travelled = 0.0f;
    for (int cast = 0; cast < MaxGroundProbeIterations && travelled < reach; ++cast) {
        const auto hit = line.CastFrom(travelled);
        if (!hit) break;

        // The body is on the hub's object, so every collider that belongs to it lies in this tree.
        if (!hit->collider->Object().IsWithin(Object())) return travelled + hit->distance;
        travelled += hit->distance + StepInside;
    }
    return std::nullopt;
}

}  // namespace GravenfoldGames::ZAVT
