/*
 * Gives an enabled box a shape in the simulation, and marks that shape stale when the object moves
 * or the trigger setting changes.
 */
#include "Platform/Physics/BoxCollider.h"

#include "Platform/Physics/Internal/Simulation.h"
#include "Platform/Scene/Scene.h"

namespace GravenfoldGames {

BoxCollider::BoxCollider(Settings authored) : settings(authored) {}

BoxCollider::~BoxCollider() = default;

void BoxCollider::SetTrigger(bool on) {
    settings.isTrigger = on;
    if (shape) simulation->MarkStale(*shape);
}

RigidBody* BoxCollider::Body() const {
    // A stale shape may still name its former body, so the hierarchy is searched instead, as it is
    // when there is no shape.
    const Detail::Body* body = shape && !shape->stale ? shape->body : Detail::Simulation::BodyAbove(Object());
    return body ? &body->owner : nullptr;
}

void BoxCollider::OnEnable() {
    simulation = GetScene().Service<Physics>().simulation.get();
    shape = std::make_unique<Detail::Shape>(*this);
    simulation->Add(*shape);
}

void BoxCollider::OnDisable() {
    // The simulation must let go of the shape before it is destroyed.
    simulation->Remove(*shape);
    shape.reset();
    // The triggers that it was in must hear now: by the next step it may be gone.
    simulation->ReportTriggers();
}

void BoxCollider::OnMoved() {
    simulation->MarkStale(*shape);
}

SceneObject& CreateCube(Scene& scene, std::string name, const Transform& pose) {
    SceneObject& cube = scene.CreateObject(std::move(name), pose);
    cube.Add<BoxCollider>();
    return cube;
}

SceneObject& CreatePlane(Scene& scene, std::string name, const Transform& pose) {
    constexpr float Side = 10.0f;   // m
    constexpr float Depth = 10.0f;  // m
    SceneObject& plane = scene.CreateObject(std::move(name), pose);
    // Centred 5 m down, the 10 m deep box spans y from -10 to 0, which puts its top at the
    // object's origin.
    plane.Add<BoxCollider>({.size = {Side, Depth, Side}, .center = {0.0f, -Depth / 2, 0.0f}});
    return plane;
}

}  // namespace GravenfoldGames
