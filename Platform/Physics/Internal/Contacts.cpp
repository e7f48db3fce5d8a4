#include "Platform/Physics/Internal/Contacts.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::Detail {

namespace {

constexpr btScalar Friction = 0.6;
constexpr btScalar BreakingDistance = 0.02;  ///< m; a contact point is kept until it has parted or slid this far
constexpr btScalar RestingDepth = 0.002;     ///< m of overlap that is left alone, so that a resting contact holds
constexpr btScalar RestingPlay = 0.002;      ///< m more that is neither closed nor undone, or a stack would rock
constexpr btScalar PushOutShare = 0.4;       ///< of any deeper overlap, per step

/// Hands `result` the points in which two boxes overlap.
void DetectOverlap(const Shape& a, const Shape& b, btDiscreteCollisionDetectorInterface::Result& result) {
    if (!Intersect(a.Bounds(), b.Bounds())) return;

    const btBoxShape boxA(a.halfExtents);
    const btBoxShape boxB(b.halfExtents);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = a.world;
    input.m_transformB = b.world;
    btBoxBoxDetector(&boxA, &boxB).getClosestPoints(input, result, nullptr);
}

bool Overlap(const Shape& a, const Shape& b) {
    struct AnyPoint final : btDiscreteCollisionDetectorInterface::Result {
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3&, const btVector3&, btScalar) override { found = true; }
        bool found = false;
    } result;
    DetectOverlap(a, b, result);
    return result.found;
}

/// Brings the points that a pair has kept from earlier steps into line with the overlap that is found now.
class ManifoldUpdate final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& onB, btScalar distance) override {
        deepest = std::min(deepest, distance);
        if (!IsSpare(onB + normal * distance, distance)) btManifoldResult::addContactPoint(normal, onB, distance);
    }

    /// A kept point knows only its depth along its normal. After a teleport straight through the other shape, it
    /// would take that for an overlap and pull the body back.
    void DropOutdatedPoints() {
        for (int i = m_manifoldPtr->getNumContacts() - 1; i >= 0; --i) {
            if (m_manifoldPtr->getContactPoint(i).getDistance() < deepest - BreakingDistance) {
                m_manifoldPtr->removeContactPoint(i);
            }
        }
    }

private:
    /// Two faces can meet in more corners than a manifold holds. Were those to take turns, the body would never rest.
    bool IsSpare(const btVector3& onA, btScalar distance) const {
        if (m_manifoldPtr->getNumContacts() < MANIFOLD_CACHE_SIZE) return false;
        for (int i = 0; i < MANIFOLD_CACHE_SIZE; ++i) {
            const btManifoldPoint& kept = m_manifoldPtr->getContactPoint(i);
            if (kept.getPositionWorldOnA().distance(onA) < BreakingDistance) return false;
            if (distance < kept.getDistance() - RestingDepth - RestingPlay) return false;
        }
        return true;
    }

    btScalar deepest = 0;
};

bool IsDynamic(const Shape& shape) {
    return shape.body && shape.body->dynamic;
}

btVector3 VelocityBeforeSolver(const Shape& shape, const btVector3& point) {
    if (!shape.body) return {0, 0, 0};
    const Motion& motion = shape.body->beforeSolver;
    return motion.linear + motion.angular.cross(point - shape.body->bullet.getCenterOfMassPosition());
}

bool BearsLoad(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).m_appliedImpulse > 0) return true;
    }
    return false;
}

/// A few solver iterations always leave a trace of slip, which would carry a parked body away by a centimetre a minute.
/// This is no sleep: forces go on acting, and any that overcomes the contact moves the body in the same step.
void StopCreep(const Shape& shape) {
    constexpr btScalar Trace = 1e-3;  // m/s and rad/s
    if (!IsDynamic(shape)) return;

    btRigidBody& body = shape.body->bullet;
    if (body.getLinearVelocity().length() > Trace || body.getAngularVelocity().length() > Trace) return;
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
}

template <class Listener, class Call>
void TellListeners(const SceneObject& object, Call call) {
    object.ForEach<Listener>([&](Listener& listener) { object.GetScene().Guarded(object, [&] { call(listener); }); });
}

}  // namespace

Contacts::Contacts() : scenery(0, nullptr, nullptr) {}

void Contacts::Watch(Shape& a, Shape& b) {
    if (b.isTrigger != a.isTrigger ? b.isTrigger : b.serial < a.serial) return Watch(b, a);
    if (a.body == b.body || b.isTrigger || (a.isTrigger && !b.body)) return;

    const auto [entry, added] = pairs.try_emplace({a.serial, b.serial}, a, b);
    if (added) {
        entry->second.manifold = {&BulletBodyOf(a), &BulletBodyOf(b), 0, BreakingDistance, BT_LARGE_FLOAT};
    }
}

void Contacts::Forget(const Shape& shape) {
    for (auto entry = pairs.begin(); entry != pairs.end();) {
        Pair& pair = entry->second;
        const bool involved = &pair.a == &shape || &pair.b == &shape;
        if (involved && pair.a.isTrigger) SetOverlapping(pair, false);
        entry = involved ? pairs.erase(entry) : std::next(entry);
    }
}

void Contacts::Solve() {
    std::erase_if(pairs, [](const auto& entry) {
        const Pair& pair = entry.second;
        return !pair.touching && !Intersect(pair.a.leaf->volume, pair.b.leaf->volume);
    });

    manifolds.clear();
    int iterations = 1;
    int bodiesNumbered = 0;
    for (auto& [serials, pair] : pairs) {
        if (pair.a.isTrigger) continue;
        Collide(pair);
        if (pair.manifold.getNumContacts() == 0) continue;

        manifolds.push_back(&pair.manifold);
        for (Body* body : {pair.a.body, pair.b.body}) {
            if (!body) continue;
            iterations = std::max(iterations, body->owner.SolverIterations());
            // A Bullet built for threads tells kinematic bodies apart by this number.
            body->bullet.setWorldArrayIndex(bodiesNumbered++);
        }
    }
    if (!manifolds.empty()) RunSolver(iterations);

    for (auto& [serials, pair] : pairs) {
        if (pair.a.isTrigger) continue;
        const bool wasTouching = std::exchange(pair.touching, pair.manifold.getNumContacts() > 0);
        if (pair.touching && !wasTouching) NoteContact(pair);
        if (BearsLoad(pair.manifold)) {
            StopCreep(pair.a);
            StopCreep(pair.b);
        }
    }
}

void Contacts::Collide(Pair& pair) {
    if (!IsDynamic(pair.a) && !IsDynamic(pair.b)) return pair.manifold.clearManifold();

    const btRigidBody& bodyA = BulletBodyOf(pair.a);
    const btRigidBody& bodyB = BulletBodyOf(pair.b);
    const btCollisionObjectWrapper wrapperA(nullptr, nullptr, &bodyA, bodyA.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper wrapperB(nullptr, nullptr, &bodyB, bodyB.getWorldTransform(), -1, -1);
    ManifoldUpdate update(&wrapperA, &wrapperB);
    update.setPersistentManifold(&pair.manifold);

    update.refreshContactPoints();
    DetectOverlap(pair.a, pair.b, update);
    update.DropOutdatedPoints();
    for (int i = 0; i < pair.manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = pair.manifold.getContactPoint(i);
        point.m_combinedFriction = Friction;
        point.m_distance1 += std::clamp<btScalar>(-point.m_distance1 - RestingDepth, 0, RestingPlay);
    }
}

void Contacts::RunSolver(int iterations) {
    btContactSolverInfo info;
    info.m_timeStep = FixedStep();
    info.m_numIterations = iterations;
    info.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_warmstartingFactor = 1;
    info.m_linearSlop = RestingDepth;
    // Overlap is undone by moving the bodies and never by speeding them up, which would make them bounce.
    info.m_splitImpulse = true;
    info.m_splitImpulsePenetrationThreshold = 0;
    info.m_erp2 = PushOutShare;

    solver.Solve(manifolds, info);
}

void Contacts::NoteContact(const Pair& pair) {
    btVector3 impulseOnA(0, 0, 0);
    for (int i = 0; i < pair.manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = pair.manifold.getContactPoint(i);
        impulseOnA += point.m_normalWorldOnB * point.m_appliedImpulse +
                      point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                      point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2;
    }

    const btManifoldPoint& first = pair.manifold.getContactPoint(0);
    const btVector3& where = first.getPositionWorldOnB();
    const btVector3 bAgainstA = VelocityBeforeSolver(pair.b, where) - VelocityBeforeSolver(pair.a, where);
    const auto note = [&](const Body* body, btScalar sign) {
        if (!body) return;
        const Contact::Point point{FromBullet(where), FromBullet(first.m_normalWorldOnB * sign)};
        contactReports.push_back({body->owner, {FromBullet(bAgainstA * sign), FromBullet(impulseOnA * sign), point}});
    };
    note(pair.a.body, 1);
    note(pair.b.body, -1);
}

void Contacts::UpdateTriggers() {
    for (auto& [serials, pair] : pairs) {
        if (pair.a.isTrigger) SetOverlapping(pair, Overlap(pair.a, pair.b));
    }
}

void Contacts::SetOverlapping(Pair& pair, bool overlapping) {
    if (std::exchange(pair.touching, overlapping) == overlapping) return;
    triggerReports.push_back({pair.a.collider, pair.b.collider, pair.b.body->owner, overlapping});
}

void Contacts::ReportContacts() {
    for (const ContactReport& report : contactReports) {
        TellListeners<ContactListener>(report.body->Object(),
                                       [&](ContactListener& listener) { listener.OnContactBegin(report.contact); });
    }
    contactReports.clear();
}

// A listener that disables a collider comes back in here, and what it has to tell then waits its turn in the queue.
// Told at once, the other listeners would hear a collider leave before it had come.
void Contacts::ReportTriggers() {
    if (std::exchange(reportingTriggers, true)) return;
    for (std::size_t i = 0; i < triggerReports.size(); ++i) {
        const TriggerReport report = triggerReports[i];
        if (!report.trigger || !report.visitor) continue;
        TellListeners<TriggerListener>(report.trigger->Object(), [&](TriggerListener& listener) {
            report.entered ? listener.OnOverlapBegin(*report.visitor, report.body)
                           : listener.OnOverlapEnd(*report.visitor, report.body);
        });
    }
    triggerReports.clear();
    reportingTriggers = false;
}

}  // namespace GravenfoldGames::Detail
