#include "Platform/Physics/Physics.h"

#include "Platform/Physics/Internal/Simulation.h"

namespace GravenfoldGames {

using Detail::Shape;
using Detail::ToBullet;

namespace {

/// Reports each solid collider that the cast meets. Without a radius it is a ray.
template <class Report>
void Sweep(Detail::Simulation& simulation, const Cast& cast, std::optional<float> radius, Report report) {
    constexpr float Endless = 1e9f;  // m; the bounds of a far longer path lose its origin to rounding
    const btScalar length = std::min(cast.length, Endless);
    const btVector3 origin = ToBullet(cast.origin);
    const btVector3 direction = ToBullet(cast.direction);
    simulation.ForEachAlong(origin, origin + direction * length, radius.value_or(0.0f), [&](const Shape& shape) {
        if (shape.isTrigger || (shape.layerBit & cast.layers) == 0) return;
        const auto distance = radius ? shape.SphereDistance(origin, direction, length, *radius)
                                     : shape.RayDistance(origin, direction, length);
        if (distance) report(CastHit{&shape.collider, static_cast<float>(*distance)});
    });
}

constexpr auto EveryHit = [](const CastHit&) { return true; };

template <class Counts>
std::optional<CastHit> Nearest(Detail::Simulation& simulation, const Cast& cast, std::optional<float> radius,
                               const Counts& counts) {
    std::optional<CastHit> nearest;
    Sweep(simulation, cast, radius, [&](const CastHit& hit) {
        if ((!nearest || hit.distance < nearest->distance) && counts(hit)) nearest = hit;
    });
    return nearest;
}

}  // namespace

Physics::Physics() : simulation(std::make_unique<Detail::Simulation>()) {}

Physics::~Physics() = default;

std::optional<CastHit> Physics::CastRay(const Cast& cast) const {
    return Nearest(*simulation, cast, std::nullopt, EveryHit);
}

std::optional<CastHit> Physics::CastSphere(const Cast& cast, float radius) const {
    return Nearest(*simulation, cast, radius, EveryHit);
}

std::optional<CastHit> Physics::NearestSphereHit(const Cast& cast, float radius, HitTest counts) const {
    return Nearest(*simulation, cast, radius, counts);
}

std::size_t Physics::CastSphere(const Cast& cast, float radius, std::span<CastHit> hits) const {
    std::size_t count = 0;
    Sweep(*simulation, cast, radius, [&](const CastHit& hit) {
        if (count < hits.size()) hits[count++] = hit;
    });
    return count;
}

void Physics::Advance() {
    simulation->Advance();
}

void Physics::ShowBodies(float stepFraction01) {
    simulation->ShowBodies(stepFraction01);
}

}  // namespace GravenfoldGames
