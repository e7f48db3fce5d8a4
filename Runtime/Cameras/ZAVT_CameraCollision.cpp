#include "Runtime/Cameras/ZAVT_CameraCollision.h"

#include "Platform/Physics/BoxCollider.h"
#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT {

namespace {

bool Blocks(const CastHit& hit, const ZAVT_CameraCollision::Self& self) {
    // A collider that the sphere starts in has no near side to stay in front of.
    if (hit.distance <= 0.0f) return false;
    if (self.body && hit.collider->Body() == self.body) return false;
    return !self.root || !hit.collider->Object().IsWithin(*self.root);
}

}  // namespace

ZAVT_CameraCollision::Result ZAVT_CameraCollision::Resolve(const Physics& physics, const ZAVT_CameraConfig& config,
                                                           const Self& self, const Vec3& pivot, const Vec3& desired,
                                                           float dt) {
    constexpr float MinLength = 0.0001f;  // m; a shorter arm has no direction
    const float fullLength = glm::distance(pivot, desired);
    if (fullLength < MinLength) return {desired, 0.0f};

    const Cast sweep{pivot, (desired - pivot) / fullLength, fullLength, config.CollisionMask()};
    const auto obstacle = NearestObstacle(physics, sweep, config.ProbeRadius(), self);
    const float length = obstacle ? std::max(config.MinStandoff(), *obstacle - config.ProbeRadius()) : fullLength;

    const bool atOnce = !seeded || (length < currentDist && config.PullInImmediate());
    currentDist = atOnce ? length : ZAVT_Damp::ExpStep(currentDist, length, config.ExtendRate(), dt);
    seeded = true;
    return {pivot + sweep.direction * currentDist, currentDist - config.MinStandoff()};
}

std::optional<float> ZAVT_CameraCollision::NearestObstacle(const Physics& physics, const Cast& sweep, float radius,
                                                           const Self& self) {
    std::optional<float> nearest;
    const auto consider = [&](const CastHit& hit) {
        if (Blocks(hit, self)) nearest = std::min(hit.distance, nearest.value_or(hit.distance));
    };

    const std::size_t count = physics.CastSphere(sweep, radius, hits);
    std::ranges::for_each(std::span(hits).first(count), consider);

    // The hits come in no order, so a full buffer may have lost the one that matters. The sweep starts inside the
    // aircraft, whose own hull is then the nearest hit of all, so the second sweep asks for the nearest that blocks.
    if (count == hits.size()) {
        const auto blocks = [&](const CastHit& hit) { return Blocks(hit, self); };
        if (const auto first = physics.CastSphere(sweep, radius, blocks)) consider(*first);
    }
    return nearest;
}

}  // namespace GravenfoldGames::ZAVT
