#include "Platform/Physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Platform/Base/CacheCheck.h"
#include "Platform/Physics/Internal/Simulation.h"

namespace GravenfoldGames {

using Detail::Box;
using Detail::Shape;
using Detail::ToBullet;

namespace {

constexpr float Endless = 1e9f;  // m; the bounds of a far longer path lose its origin to rounding

bool CanMeet(const Shape& shape, LayerMask layers) {
    return !shape.isTrigger && (shape.layerBit & layers) != 0;
}

/// The bounds of the path of a cast, with room for its radius.
btDbvtVolume BoundsOf(const Cast& cast, std::optional<float> radius) {
    const btVector3 origin = ToBullet(cast.origin);
    return Detail::Simulation::BoundsOfPath(origin, origin + ToBullet(cast.direction) * std::min(cast.length, Endless),
                                            radius.value_or(0.0f));
}

/// Visits the shapes of the whole world that the cast can meet and whose bounds meet a region.
auto InWorld(Detail::Simulation& simulation, const Cast& cast) {
    return [&simulation, &cast](const btDbvtVolume& region, auto&& visit) {
        simulation.ForEachNear(region, [&](const Shape& shape) {
            if (CanMeet(shape, cast.layers)) visit(shape);
        });
    };
}

/// Reports each collider that the cast meets, among those that `forEachNear` finds near `bounds`, those of its path,
/// all of which it can meet. Without a radius it is a ray.
template <class ForEachNear, class Report>
void Sweep(const Cast& cast, std::optional<float> radius, const btDbvtVolume& bounds, ForEachNear forEachNear,
           Report report) {
    const btScalar length = std::min(cast.length, Endless);
    const btVector3 origin = ToBullet(cast.origin);
    const btVector3 direction = ToBullet(cast.direction);
    forEachNear(bounds, [&](const Shape& shape) {
        const auto distance = radius ? shape.SphereDistance(origin, direction, length, *radius)
                                     : shape.RayDistance(origin, direction, length);
        if (distance) report(CastHit{&shape.collider, static_cast<float>(*distance)});
    });
}

constexpr auto EveryHit = [](const CastHit&) { return true; };

/// Of equally near hits, the first one found.
template <class ForEachNear, class Counts>
std::optional<CastHit> Nearest(const Cast& cast, std::optional<float> radius, const btDbvtVolume& bounds,
                               ForEachNear forEachNear, const Counts& counts) {
    std::optional<CastHit> nearest;
    Sweep(cast, radius, bounds, forEachNear, [&](const CastHit& hit) {
        if ((!nearest || hit.distance < nearest->distance) && counts(hit)) nearest = hit;
    });
    return nearest;
}

btDbvtVolume VolumeBetween(const glm::dvec3& low, const glm::dvec3& high) {
    return btDbvtVolume::FromMM({low.x, low.y, low.z}, {high.x, high.y, high.z});
}

btDbvtVolume VolumeOf(const Box& box) {
    return VolumeBetween(box.low, box.high);
}

Box BoxOf(const btDbvtVolume& volume) {
    const btVector3 &low = volume.Mins(), &high = volume.Maxs();
    return {{low.x(), low.y(), low.z()}, {high.x(), high.y(), high.z()}};
}

/// Any NaN or infinity makes the sum of the coordinates NaN or infinite, and those of boxes around floats add up to far
/// less than a double can hold.
bool IsFinite(const Box& box) {
    return std::isfinite((box.low.x + box.low.y) + (box.low.z + box.high.x) + (box.high.y + box.high.z));
}

std::string Describe(std::span<const Shape* const> shapes) {
    std::string text = "[";
    for (const Shape* shape : shapes) {
        if (text.size() > 1) text += ", ";
        text += fmt::format("{} #{}", shape->collider.Object().Name(), shape->serial);
    }
    return text + "]";
}

std::string Describe(const std::optional<CastHit>& hit) {
    if (!hit) return "no hit";
    return fmt::format("{} at {} m ({:a})", hit->collider->Object().Name(), hit->distance, hit->distance);
}

/// Finds the bounds of a cast along the whole line and the region around them.
void Bound(const Cast& line, Box& lineBounds, Box& region) {
    const btScalar length = std::min(line.length, Endless);
    const btVector3 from = ToBullet(line.origin);
    btDbvtVolume bounds = Detail::Simulation::BoundsOfPath(from, from + ToBullet(line.direction) * length, 0);
    lineBounds = BoxOf(bounds);

    // A later cast starts and ends where float rounding puts it, which may lie a little outside the line's bounds.
    // With this room, the bounds of every cast from a point of the line lie inside the region, where the colliders
    // found near the line serve it.
    const btScalar far = std::max({std::abs(from.x()), std::abs(from.y()), std::abs(from.z())});
    const btScalar slack = 1e-3 + 1e-5 * (far + length);  // m
    bounds.Expand({slack, slack, slack});
    region = BoxOf(bounds);
}

}  // namespace

// An aircraft makes two of these in every step, and the call into its neighbourhood was then a measurable part of a
// small fleet's step: the compiler folds what it calls into it.
[[gnu::flatten]] RayPath::RayPath(Detail::Simulation& world, const Cast& path, RayNeighbourhood* around)
    : simulation(world), line(path) {
    Bound(line, lineBounds, region);
    static_assert(RayNeighbourhood::MaxKept <= MaxNear);
    if (around && around->Around(simulation, region, line.layers, std::span(near).first<RayNeighbourhood::MaxKept>(),
                                 nearCount)) {
        return;
    }
    // A line that a neighbourhood vouches for is finite, as its region is; any other may not be.
    walksTheTrees = !IsFinite(region);
    if (!walksTheTrees) simulation.ForEachNear(VolumeOf(region), [this](const Shape& shape) { Keep(shape); });
}

void RayPath::Keep(const Shape& shape) {
    if (!CanMeet(shape, line.layers)) return;
    if (nearCount == MaxNear) walksTheTrees = true;
    if (!walksTheTrees) near[nearCount++] = &shape;
}

std::optional<CastHit> RayPath::CastFrom(float travelled) const {
    const Cast cast{line.origin + line.direction * travelled, line.direction, line.length - travelled, line.layers};
    const auto walkingTheTrees = [&](const btDbvtVolume& bounds) {
        return Nearest(cast, std::nullopt, bounds, InWorld(simulation, cast), EveryHit);
    };
    if (walksTheTrees) return walkingTheTrees(BoundsOf(cast, std::nullopt));

    // From the start of the line, the cast is the line but for the sign of a zero in its origin. Its bounds then
    // differ from the line's at most in the signs of zeros, which no comparison tells apart, and lie inside the region.
    const btDbvtVolume bounds = travelled == 0 ? VolumeOf(lineBounds) : BoundsOf(cast, std::nullopt);
    // A cast that reaches beyond the region, from behind the line's start or far along an endless one, may meet what
    // was never looked for.
    if (travelled != 0 && !VolumeOf(region).Contain(bounds)) return walkingTheTrees(bounds);

    // The very shapes that a walk of the trees would visit for this cast, in the same order: those near the line that
    // meet its bounds. All of them are of its layers and solid, as the line's are.
    const auto hit = Nearest(
        cast, std::nullopt, bounds,
        [this](const btDbvtVolume& within, auto&& visit) {
            for (const Shape* shape : std::span(near).first(nearCount)) {
                if (Detail::Meet(shape->leaf->volume, within)) visit(*shape);
            }
        },
        EveryHit);
    if constexpr (CheckCaches) {
        const auto plain = walkingTheTrees(BoundsOf(cast, std::nullopt));
        const auto same = [](const CastHit& a, const CastHit& b) {
            return a.collider == b.collider &&
                   std::bit_cast<std::uint32_t>(a.distance) == std::bit_cast<std::uint32_t>(b.distance);
        };
        if (hit.has_value() != plain.has_value() || (hit && !same(*hit, *plain))) {
            CacheDisagrees("A ray path", Describe(hit), Describe(plain));
        }
    }
    return hit;
}

bool RayPath::MeetsOnlyWithin(const SceneObject& object) const {
    // Every cast from a point of a line that bounds can reach to its end stays inside the region, and meets only
    // shapes of the near list.
    const bool only = !walksTheTrees && line.length <= Endless &&
                      std::ranges::all_of(std::span(near).first(nearCount), [&](const Shape* shape) {
                          return shape->collider.Object().IsWithin(object);
                      });
    if constexpr (CheckCaches) {
        if (only) CheckMeetsOnlyWithin(object);
    }
    return only;
}

void RayPath::CheckMeetsOnlyWithin(const SceneObject& object) const {
    // A cast from a point of the line that hits a box starts outside it and short of it. As boxes are convex, so does
    // the cast of the whole line, which hits it too: that one cast, blind to the object's own colliders, stands for
    // all.
    const auto other = Nearest(line, std::nullopt, BoundsOf(line, std::nullopt), InWorld(simulation, line),
                               [&](const CastHit& hit) { return !hit.collider->Object().IsWithin(object); });
    if (other) CacheDisagrees("A ray path", fmt::format("only colliders within {}", object.Name()), Describe(other));
}

bool RayNeighbourhood::Around(Detail::Simulation& simulation, const Box& line, LayerMask layers,
                              std::span<const Shape*, MaxKept> into, std::size_t& count) {
    const bool inside = gatheredIn == simulation.Identity() && VolumeOf(region).Contain(VolumeOf(line));
    if (!(inside && NothingChangedNear(simulation.Changes())) && !GatherAround(simulation, line)) return false;
    lastLine = line;
    if (!gatheredIn || crowded) return false;

    count = 0;
    const btDbvtVolume bounds = VolumeOf(line);
    for (const Shape* shape : std::span(kept).first(keptCount)) {
        if (CanMeet(*shape, layers) && Detail::Meet(shape->leaf->volume, bounds)) into[count++] = shape;
    }
    if constexpr (CheckCaches) CheckAgainstAWalk(simulation, line, layers, into.first(count));
    return true;
}

bool RayNeighbourhood::NothingChangedNear(const Detail::ChangeMap& changes) {
    if (changes.Noted() == changesSeen) return true;
    if (changes.Epoch() != epoch || changes.SumOf(std::span(watched).first(watchedCount)) != sum) return false;
    changesSeen = changes.Noted();
    return true;
}

bool RayNeighbourhood::GatherAround(Detail::Simulation& simulation, const Box& line) {
    static_assert(MaxWatched == Detail::ChangeMap::MaxWatched);
    // The region is finite, so a line inside it is too: only one outside it needs this test.
    if (!IsFinite(line)) return false;

    // An aircraft's probes take turns, so this holds the line and the one before it.
    btDbvtVolume around;
    Merge(VolumeOf(line), VolumeOf(lastLine), around);
    around.Expand(btVector3(1, 1, 1) * Margin);
    region = BoxOf(around);
    ++gatherings;
    keptCount = 0;
    crowded = false;

    const Detail::ChangeMap& changes = simulation.Changes();
    const auto watching = changes.CountersUnder(around, watched);
    gatheredIn = watching ? simulation.Identity() : 0;
    if (!watching) return true;
    watchedCount = *watching;
    epoch = changes.Epoch();
    sum = changes.SumOf(std::span(watched).first(watchedCount));
    changesSeen = changes.Noted();

    simulation.ForEachNear(around, [this](const Shape& shape) {
        if (keptCount == MaxKept) crowded = true;
        if (!crowded) kept[keptCount++] = &shape;
    });
    return true;
}

void RayNeighbourhood::CheckAgainstAWalk(Detail::Simulation& simulation, const Box& line, LayerMask layers,
                                         std::span<const Shape* const> answer) const {
    // It allocates only to tell of a difference, as a step allocates nothing.
    std::size_t matched = 0;
    bool same = true;
    const auto walk = [&](auto&& visit) {
        simulation.ForEachNear(VolumeOf(line), [&](const Shape& shape) {
            if (CanMeet(shape, layers)) visit(shape);
        });
    };
    walk([&](const Shape& shape) {
        same = same && matched < answer.size() && answer[matched] == &shape;
        ++matched;
    });
    if (same && matched == answer.size()) return;

    std::vector<const Shape*> walked;
    walk([&](const Shape& shape) { walked.push_back(&shape); });
    CacheDisagrees("A ray neighbourhood", Describe(answer), Describe(walked));
}

Physics::Physics() : simulation(std::make_unique<Detail::Simulation>()) {}

Physics::~Physics() = default;

std::optional<CastHit> Physics::CastRay(const Cast& cast) const {
    return Nearest(cast, std::nullopt, BoundsOf(cast, std::nullopt), InWorld(*simulation, cast), EveryHit);
}

RayPath Physics::PathOf(const Cast& line) const {
    return RayPath(*simulation, line, nullptr);
}

RayPath Physics::PathOf(const Cast& line, RayNeighbourhood& around) const {
    return RayPath(*simulation, line, &around);
}

std::optional<CastHit> Physics::CastSphere(const Cast& cast, float radius) const {
    return Nearest(cast, radius, BoundsOf(cast, radius), InWorld(*simulation, cast), EveryHit);
}

std::optional<CastHit> Physics::NearestSphereHit(const Cast& cast, float radius, HitTest counts) const {
    return Nearest(cast, radius, BoundsOf(cast, radius), InWorld(*simulation, cast), counts);
}

std::size_t Physics::CastSphere(const Cast& cast, float radius, std::span<CastHit> hits) const {
    std::size_t count = 0;
    Sweep(cast, radius, BoundsOf(cast, radius), InWorld(*simulation, cast), [&](const CastHit& hit) {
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
