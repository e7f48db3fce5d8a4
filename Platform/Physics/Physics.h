#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <span>

#include "Platform/Base/Math.h"
#include "Platform/Physics/Layers.h"

namespace GravenfoldGames {

class BoxCollider;
class RigidBody;
class SceneObject;

namespace Detail {
class Simulation;
struct Shape;
}  // namespace Detail

/// The path of a ray, or of a sphere's centre.
struct Cast {
    Vec3 origin{0.0f};
    Vec3 direction = Axis::Down;  ///< of length 1
    float length = 0.0f;          ///< m; may be infinite
    LayerMask layers = AllLayers;
};

struct CastHit {
    BoxCollider* collider = nullptr;  ///< good until the end of the frame
    float distance = 0.0f;            ///< m along the path
};

/// One line along which a ray is cast again and again, each time from further along it. The colliders near the line
/// are found once, so each cast after the first costs only the few of them. It answers, to the last bit, as
/// `Physics::CastRay` would from there. It is good until anything in the world changes.
class RayPath {
public:
    /// The nearest hit of the ray that starts `travelled` metres along the line and ends where the line ends.
    std::optional<CastHit> CastFrom(float travelled) const;

    /// Whether every collider near the line is on `object` or below it, so that no cast along it can hit another one.
    /// With more colliders near the line than it keeps, it cannot tell, and answers false.
    bool MeetsOnlyWithin(const SceneObject& object) const;

private:
    friend class Physics;

    static constexpr std::size_t MaxNear = 16;  ///< colliders; beyond that, each cast walks the trees again

    RayPath(Detail::Simulation& simulation, const Cast& line);

    Detail::Simulation& simulation;
    Cast line;
    std::array<const Detail::Shape*, MaxNear> near;  ///< the first `nearCount`; the rest is never read
    std::size_t nearCount = 0;
    bool crowded = false;
};

/// The service that moves a world's rigid bodies and answers questions about its colliders.
///
/// Casts pass through triggers. They see true poses, and whatever was moved, added or removed a moment ago: there is
/// nothing to synchronise by hand.
class Physics {
public:
    static constexpr Vec3 Gravity{0.0f, -9.81f, 0.0f};  ///< m/s²

    Physics();
    ~Physics();

    /// The nearest hit. A collider that the ray starts in is not hit.
    std::optional<CastHit> CastRay(const Cast& cast) const;

    /// For casting a ray along that line from several points.
    RayPath PathOf(const Cast& line) const;

    /// The nearest hit. A collider that the sphere overlaps at the start is hit at distance 0.
    std::optional<CastHit> CastSphere(const Cast& cast, float radius) const;

    /// The nearest hit that `counts` accepts. It is asked in no particular order, and not about hits farther than one
    /// that it accepted.
    template <std::predicate<const CastHit&> Counts>
    std::optional<CastHit> CastSphere(const Cast& cast, float radius, const Counts& counts) const {
        const auto ask = [](const void* test, const CastHit& hit) { return (*static_cast<const Counts*>(test))(hit); };
        return NearestSphereHit(cast, radius, {&counts, ask});
    }

    /// Stores hits in no particular order, until `hits` is full, and answers how many it stored.
    std::size_t CastSphere(const Cast& cast, float radius, std::span<CastHit> hits) const;

    // For the world to call.

    /// Moves the bodies by one fixed step, then reports the contacts that began, then the triggers.
    void Advance();

    /// Sets the poses that frames see, the given share of a step after the latest one.
    void ShowBodies(float stepFraction01);

private:
    friend BoxCollider;
    friend RigidBody;

    /// A caller's test of hits, borrowed for one cast without a copy or an allocation.
    struct HitTest {
        const void* test;
        bool (*ask)(const void* test, const CastHit& hit);

        bool operator()(const CastHit& hit) const { return ask(test, hit); }
    };

    std::optional<CastHit> NearestSphereHit(const Cast& cast, float radius, HitTest counts) const;

    std::unique_ptr<Detail::Simulation> simulation;
};

}  // namespace GravenfoldGames
