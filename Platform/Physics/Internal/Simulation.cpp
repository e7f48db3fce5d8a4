#include "Platform/Physics/Internal/Simulation.h"

#include <atomic>

namespace GravenfoldGames::Detail {

std::uint64_t Simulation::NewIdentity() {
    // The one thing that worlds share: a count of those made so far, which only names them and never reaches a step.
    static std::atomic<std::uint64_t> made{0};
    return made.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Simulation::Add(Shape& shape) {
    shape.serial = nextShapeSerial++;
    MarkStale(shape);
}

void Simulation::Remove(Shape& shape) {
    Detach(shape);
    if (shape.stale) std::erase(staleShapes, &shape);
}

void Simulation::Add(Body& body) {
    body.simulation = this;
    MarkStale(body);
    body.owner.Object().ForEachInTree<BoxCollider>(Include::ActiveOnly, [this](BoxCollider& collider) {
        if (collider.shape) MarkStale(*collider.shape);
    });
}

void Simulation::Remove(Body& body) {
    while (!body.shapes.empty()) {
        MarkStale(*body.shapes.back());
        Detach(*body.shapes.back());
    }
    std::erase(staleBodies, &body);
    body.simulation = nullptr;
}

void Simulation::Wake(Body& body) {
    awakeBodies.push_back(&body);
    MarkStale(body);
}

void Simulation::Halt(Body& body) {
    std::erase(awakeBodies, &body);
    body.bullet.setLinearVelocity({0, 0, 0});
    body.bullet.setAngularVelocity({0, 0, 0});
    body.beforeSolver = {};
    MarkStale(body);
}

void Simulation::MarkStale(Shape& shape) {
    if (!std::exchange(shape.stale, true)) staleShapes.push_back(&shape);
}

void Simulation::MarkStale(Body& body) {
    if (!std::exchange(body.stale, true)) staleBodies.push_back(&body);
}

Body* Simulation::BodyAbove(const SceneObject& object) {
    const RigidBody* component = object.Find<RigidBody>();
    if (component && component->state->simulation) return component->state.get();
    return object.Parent() ? BodyAbove(*object.Parent()) : nullptr;
}

void Simulation::ReadChanges() {
    for (Shape* shape : staleShapes) Read(*shape);
    for (Body* body : staleBodies) body->Rebuild();

    for (Shape* shape : staleShapes) {
        shape->stale = false;
        File(*shape);
    }
    for (Body* body : staleBodies) {
        body->stale = false;
        for (Shape* shape : body->shapes) File(*shape);
    }
    staleShapes.clear();
    staleBodies.clear();
    scenery.Rebalance();
    movers.Rebalance();
}

void Simulation::Read(Shape& shape) {
    const BoxCollider& collider = shape.collider;
    Body* body = BodyAbove(collider.Object());
    if (body != shape.body || collider.IsTrigger() != shape.isTrigger) {
        Detach(shape);
        shape.body = body;
        shape.isTrigger = collider.IsTrigger();
        if (body) body->shapes.push_back(&shape);
    }
    if (body) MarkStale(*body);

    const Transform box = collider.Object().TrueWorldTransform() * Transform{.position = collider.Center()};
    shape.world = ToBullet(box);
    shape.halfExtents = ToBullet(glm::abs(collider.Size() * box.scale)) / 2;
}

void Simulation::Detach(Shape& shape) {
    if (shape.leaf) {
        contacts.Forget(shape);
        TreeOf(shape).Remove(shape);
    }
    if (Body* body = std::exchange(shape.body, nullptr)) {
        std::erase(body->shapes, &shape);
        MarkStale(*body);
    }
}

void Simulation::File(Shape& shape) {
    const btVector3 velocity = shape.body ? shape.body->bullet.getLinearVelocity() : btVector3(0, 0, 0);
    if (!TreeOf(shape).Update(shape, velocity)) return;

    const auto watch = [&](Shape& other) { contacts.Watch(shape, other); };
    movers.ForEachNear(shape.leaf->volume, watch);
    if (shape.body) scenery.ForEachNear(shape.leaf->volume, watch);
}

void Simulation::Advance() {
    Synchronise();
    if (contacts.Idle()) {
        // Without a pair, the solver would change no velocity, and a body's velocity reads nothing that another body's
        // move changes: the moves come out as in two passes. Each body is taken through in one go, while it is still
        // in cache; a fleet would push it out between the passes.
        for (Body* body : awakeBodies) {
            body->IntegrateVelocity();
            Move(*body);
        }
    } else {
        for (Body* body : awakeBodies) body->IntegrateVelocity();
        contacts.Solve();
        for (Body* body : awakeBodies) Move(*body);
    }
    contacts.UpdateTriggers();

    contacts.ReportContacts();
    contacts.ReportTriggers();
}

void Simulation::Move(Body& body) {
    body.IntegratePose();
    for (const Shape* shape : body.shapes) {
        if (body.dynamic && !shape->isTrigger) StopShortOfScenery(body, *shape);
    }
    body.PlaceShapes();

    body.WritePoseToObject();
    for (Shape* shape : body.shapes) File(*shape);
}

// Contacts are found by overlap, so a fast body could step right over a thin wall, or put a skid through it. If the
// middle of a part would cross a face, the body is held back to where that part overlaps the face. It keeps its
// velocity, and the next step finds an ordinary contact.
void Simulation::StopShortOfScenery(Body& body, const Shape& part) {
    const btScalar reach = part.Stoutness();
    const btVector3 before = part.world.getOrigin();
    const btVector3 after = body.bullet.getWorldTransform() * part.inBody.getOrigin();
    const btScalar travel = after.distance(before);
    if (travel <= reach || reach == 0) return;

    const btVector3 direction = (after - before) / travel;
    btScalar allowed = travel;
    scenery.ForEachNear(BoundsOfPath(before, after, 0), [&](const Shape& shape) {
        const auto distance = shape.isTrigger ? std::nullopt : shape.RayDistance(before, direction, travel);
        if (distance) allowed = std::clamp<btScalar>(*distance - reach / 2, 0, allowed);
    });
    body.bullet.getWorldTransform().getOrigin() -= direction * (travel - allowed);
}

void Simulation::ShowBodies(float stepFraction01) {
    Synchronise();
    for (Body* body : awakeBodies) body->Show(stepFraction01);
}

}  // namespace GravenfoldGames::Detail
