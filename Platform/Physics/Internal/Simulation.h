#pragma once

#include <vector>

#include "Platform/Physics/Internal/Broadphase.h"
#include "Platform/Physics/Internal/Contacts.h"
#include "Platform/Physics/Physics.h"

namespace GravenfoldGames::Detail {

/// What stands behind `Physics`: Bullet's tree, box collision, solver and bodies, put together into a step of our own.
/// Unlike Bullet's ready-made world, it knows each collider by name, and a body in free flight costs it next to
/// nothing.
class Simulation {
public:
    /// Tells it from every other simulation that the process has made, even one made later at the same address.
    std::uint64_t Identity() const { return identity; }

    void Add(Shape& shape);
    void Remove(Shape& shape);

    /// A body claims the shapes below it from `Add` to `Remove`, and moves only in between `Wake` and `Halt`.
    void Add(Body& body);
    void Remove(Body& body);
    void Wake(Body& body);
    void Halt(Body& body);

    // Changes in the scene are only noted here. They are read when the simulation is next asked anything.
    void MarkStale(Shape& shape);
    void MarkStale(Body& body);
    void Synchronise() {
        if (!staleShapes.empty() || !staleBodies.empty()) ReadChanges();
    }

    void Advance();
    void ReportTriggers() { contacts.ReportTriggers(); }
    void ShowBodies(float stepFraction01);

    /// Visits the shapes whose bounds come within `radius` of the path's, scenery first, in the order of the trees.
    template <class Visitor>
    void ForEachAlong(const btVector3& from, const btVector3& to, btScalar radius, Visitor&& visit) {
        ForEachNear(BoundsOfPath(from, to, radius), visit);
    }

    template <class Visitor>
    void ForEachNear(const btDbvtVolume& region, Visitor&& visit) {
        Synchronise();
        scenery.ForEachNear(region, visit);
        movers.ForEachNear(region, visit);
    }

    /// Where the trees have changed, up to now.
    const ChangeMap& Changes() {
        Synchronise();
        return changes;
    }

    /// The nearest created body on that object or above it.
    static Body* BodyAbove(const SceneObject& object);

    static btDbvtVolume BoundsOfPath(const btVector3& from, const btVector3& to, btScalar radius) {
        return btDbvtVolume::FromCE((from + to) / 2, (to - from).absolute() / 2 + btVector3(radius, radius, radius));
    }

private:
    static std::uint64_t NewIdentity();

    Broadphase& TreeOf(const Shape& shape) { return shape.body ? movers : scenery; }
    void ReadChanges();
    void Read(Shape& shape);
    void Detach(Shape& shape);
    void File(Shape& shape);
    void Move(Body& body);
    void StopShortOfScenery(Body& body, const Shape& part);

    const std::uint64_t identity = NewIdentity();
    std::vector<Body*> awakeBodies;
    std::vector<Shape*> staleShapes;
    std::vector<Body*> staleBodies;
    std::uint64_t nextShapeSerial = 0;
    ChangeMap changes;
    Broadphase scenery{changes}, movers{changes};
    Contacts contacts;
};

}  // namespace GravenfoldGames::Detail
