#pragma once

#include <map>
#include <memory_resource>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "Platform/Physics/Contact.h"
#include "Platform/Physics/Internal/Body.h"
#include "Platform/Physics/Internal/Solver.h"

namespace GravenfoldGames::Detail {

/// Follows the pairs of shapes that are near each other: keeps solid ones apart, and notes what to tell the scene.
class Contacts {
public:
    Contacts();

    /// Starts to follow two shapes if they can have anything to do with each other.
    void Watch(Shape& a, Shape& b);
    void Forget(const Shape& shape);

    /// Whether no pair is followed, so that `Solve` has nothing to look at.
    bool Idle() const { return pairs.empty(); }

    /// Finds where solid shapes touch and changes their bodies' velocities so that they go no deeper.
    void Solve();
    void UpdateTriggers();

    /// Tells the listeners what was noted. They are free to change the scene.
    void ReportContacts();
    void ReportTriggers();

private:
    struct Pair {
        Pair(Shape& first, Shape& second) : a(first), b(second) {}

        Shape& a;  ///< the trigger, if there is one
        Shape& b;
        bool touching = false;
        btPersistentManifold manifold;
    };

    struct ContactReport {
        Ref<RigidBody> body;
        Contact contact;
    };

    struct TriggerReport {
        Ref<BoxCollider> trigger;
        Ref<BoxCollider> visitor;
        Ref<RigidBody> body;
        bool entered;
    };

    btRigidBody& BulletBodyOf(const Shape& shape) { return shape.body ? shape.body->bullet : scenery; }
    void Collide(Pair& pair);
    void RunSolver(int iterations);
    void NoteContact(const Pair& pair);
    void SetOverlapping(Pair& pair, bool overlapping);

    std::pmr::unsynchronized_pool_resource pairStorage;
    std::pmr::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs{&pairStorage};  ///< by the shapes' serials

    btRigidBody scenery;  ///< stands in for every shape without a body
    Solver solver;
    std::vector<btPersistentManifold*> manifolds;

    std::vector<ContactReport> contactReports;
    std::vector<TriggerReport> triggerReports;
    bool reportingTriggers = false;
};

}  // namespace GravenfoldGames::Detail
