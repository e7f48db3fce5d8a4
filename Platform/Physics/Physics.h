#pragma once

#include <array>
#include <concepts>
#include <cstdint>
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
class ChangeMap;
class Simulation;
struct Shape;

/// A box in the trees' own precision.
struct Box {
    glm::dvec3 low{std::numeric_limits<double>::infinity()};  ///< m; empty until set
    glm::dvec3 high{-std::numeric_limits<double>::infinity()};
};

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

class RayPath;

/// The colliders around the lines along which one caller casts step after step, such as an aircraft's probes of the
/// ground below it. They are gathered by a walk of the trees around a line and the one asked for before it, with a
/// margin, and kept from step to step, so that a path along a line inside them needs no walk of its own.
///
/// Its rule: what it keeps is every collider that a walk of the trees found for `region` when it was gathered, in the
/// order of that walk, and it answers with them only in the world that it was gathered in, and only while no room that
/// meets the region has been taken or given up since. It knows that world by an identity that no other world in the
/// process shares, not by its address: a world built alike in the place of an ended one would have noted the same
/// changes. Each filing, refiling or removal bumps the change map's counters under the rooms it touches, and a rebuild
/// bumps the map's epoch, so that holds while those stay as they were. The trees keep the order of their leaves but
/// for a rebuild, so the walk for any box inside the region then finds just the kept colliders that meet the box, in
/// the kept order. It therefore answers only for a line inside its region, and takes no line that is not finite, not
/// even as the one before: a region that holds a NaN meets nothing, and the change map, which watches only the level
/// axes, would not see it go stale. Where it cannot vouch, it answers nothing, and the path walks the trees. The
/// sanitize build holds every answer against a fresh walk.
class RayNeighbourhood {
public:
    /// How many times it has been gathered anew. In a steady scene, most paths should find it holding.
    std::uint64_t Gatherings() const { return gatherings; }

private:
    friend RayPath;

    static constexpr std::size_t MaxKept = 16;     ///< colliders, of every layer; a more crowded one is not kept
    static constexpr std::size_t MaxWatched = 16;  ///< places where the world notes its changes
    static constexpr double Margin = 8;            ///< m around the lines, so that they stay inside for some steps

    /// Writes the solid colliders of `layers` that a walk of the trees for `line` finds, in the order of that walk,
    /// and how many. False, writing nothing, for a line that is not finite, and around more colliders than it keeps
    /// or a region too wide to watch. When the line has left its region, or something in the region has changed, it
    /// is first gathered anew around this line and the one asked for before.
    bool Around(Detail::Simulation& simulation, const Detail::Box& line, LayerMask layers,
                std::span<const Detail::Shape*, MaxKept> into, std::size_t& count);

    /// Whether the changes noted since it was last found to hold, if any, all lie away from it.
    bool NothingChangedNear(const Detail::ChangeMap& changes);
    /// Walks the trees around the line and the one asked for before it; false, leaving it as it was, for a line that
    /// is not finite.
    bool GatherAround(Detail::Simulation& simulation, const Detail::Box& line);
    /// Ends the program if the answer for `line` is not what a walk of the trees finds for it.
    void CheckAgainstAWalk(Detail::Simulation& simulation, const Detail::Box& line, LayerMask layers,
                           std::span<const Detail::Shape* const> answer) const;

    // Every path reads these, and the first few kept colliders after them, so they lie together at the front. What
    // it watches is read only once the world has changed, and the rest only when it is gathered anew.
    std::uint64_t gatheredIn = 0;  ///< the identity of the world's simulation; none while nothing is kept
    bool crowded = false;          ///< found more than it keeps, so paths walk the trees
    std::size_t keptCount = 0;
    std::uint64_t changesSeen = 0;                   ///< in the whole world, when it was last found to hold
    Detail::Box region;                              ///< where the walk ran
    Detail::Box lastLine;                            ///< the line asked for before; always finite, or empty
    std::array<const Detail::Shape*, MaxKept> kept;  ///< the first `keptCount`, in the order of the walk

    std::array<std::uint32_t, MaxWatched> watched;  ///< the first `watchedCount`: the changes noted under `region`
    std::size_t watchedCount = 0;
    std::uint64_t epoch = 0;  ///< of the world's changes, and the sum of those watched, when it was gathered
    std::uint64_t sum = 0;

    std::uint64_t gatherings = 0;
};

/// One line along which a ray is cast again and again, each time from further along it. The colliders near the line
/// are found once, so each cast along it costs only the few of them. Every cast answers, to the last bit, as
/// `Physics::CastRay` would for the same ray; one that reaches beyond the region where they were found walks the
/// trees as that does. The sanitize build holds every cast against that, and every promise that the line meets only
/// one object's colliders against a cast of the whole line that way. It is good until anything in the world changes.
class RayPath {
public:
    /// The nearest hit of the ray that starts `travelled` metres along the line and ends where the line ends.
    std::optional<CastHit> CastFrom(float travelled) const;

    /// Whether every solid collider of the line's layers near the line is on `object` or below it, so that no cast
    /// from a point of the line can hit another one. It cannot tell, and answers false, with more colliders near the
    /// line than it keeps, and for a line longer than the bounds of a cast reach, whose casts from further along reach
    /// beyond it.
    bool MeetsOnlyWithin(const SceneObject& object) const;

private:
    friend class Physics;

    static constexpr std::size_t MaxNear = 16;  ///< colliders; beyond that, each cast walks the trees again

    /// Takes the colliders near the line from `around`, where it can, and otherwise from a walk of the trees.
    RayPath(Detail::Simulation& simulation, const Cast& line, RayNeighbourhood* around);

    /// Adds a shape that the walk of the line's region finds.
    void Keep(const Detail::Shape& shape);
    /// Ends the program if a cast along the line, with the plain query, hits a collider that is not within `object`.
    void CheckMeetsOnlyWithin(const SceneObject& object) const;

    Detail::Simulation& simulation;
    Cast line;
    Detail::Box lineBounds;  ///< those of a cast along the whole line
    Detail::Box region;      ///< where its colliders were found, with room for the rounding of its casts
    std::array<const Detail::Shape*, MaxNear> near;  ///< the first `nearCount`; the rest is never read
    std::size_t nearCount = 0;
    /// For every cast: the line is not finite, or more colliders lie near it than it keeps.
    bool walksTheTrees = false;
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

    /// The same, taking the colliders near the line from the neighbourhood while it holds them, and gathering it
    /// again around the line when it does not.
    RayPath PathOf(const Cast& line, RayNeighbourhood& around) const;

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
