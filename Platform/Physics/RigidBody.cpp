/*
 * Passes a component's settings, pushes and lifecycle events to the `Detail::Body` that it owns
 * and the simulation works on. Velocities go straight to the Bullet body, while pushes add up in
 * `load` and wait for a step. A new mass, kinematic flag or freeze only marks the body stale.
 * `OnCreate` must run before the other lifecycle handlers that use `state->simulation` unchecked.
 */
#include "Platform/Physics/RigidBody.h"

#include "Platform/Physics/Internal/Simulation.h"
#include "Platform/Scene/Scene.h"

namespace GravenfoldGames {

using Detail::FromBullet;
using Detail::ToBullet;

RigidBody::RigidBody(Settings authored) : settings(authored), state(std::make_unique<Detail::Body>(*this)) {
    SetMass(settings.mass);
}

// Defined here because the header only declares `Detail::Body`, which `unique_ptr` needs whole to
// delete.
RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float kilograms) {
    constexpr float LeastMass = 1e-6f;  // kg; Bullet takes a mass of 0 for an immovable body
    // Zero, negative and NaN masses all become 1e-6: `std::max` keeps its first argument when the
    // comparison fails, so the order matters.
    settings.mass = std::max(LeastMass, kilograms);
    MarkStale();
}

void RigidBody::SetKinematic(bool on) {
    settings.kinematic = on;
    MarkStale();
}

void RigidBody::SetPositionFrozen(bool on) {
    settings.freezePosition = on;
    MarkStale();
}

void RigidBody::SetRotationFrozen(bool on) {
    settings.freezeRotation = on;
    MarkStale();
}

Vec3 RigidBody::LocalCenterOfMass() const {
    // Changes still pending could alter the centre, so even this getter may set off a
    // synchronisation.
    if (state->simulation) state->simulation->Synchronise();
    return state->localCenterOfMass;
}

Vec3 RigidBody::LinearVelocity() const {
    return FromBullet(state->bullet.getLinearVelocity());
}

void RigidBody::SetLinearVelocity(const Vec3& velocity) {
    state->bullet.setLinearVelocity(ToBullet(velocity));
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(state->bullet.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    state->bullet.setAngularVelocity(ToBullet(velocity));
}

void RigidBody::AddForce(const Vec3& newtons) {
    state->load.force += ToBullet(newtons);
}

void RigidBody::AddForceAtPoint(const Vec3& newtons, const Vec3& point) {
    AddForce(newtons);
    // 10 N upwards, 2 m along +x from the centre, adds a torque of 20 N·m about +z.
    state->load.torque += ToBullet(point - WorldCenterOfMass()).cross(ToBullet(newtons));
}

void RigidBody::AddAcceleration(const Vec3& metresPerSecond2) {
    state->load.acceleration += ToBullet(metresPerSecond2);
}

void RigidBody::AddAngularAcceleration(const Vec3& radiansPerSecond2) {
    state->load.angularAcceleration += ToBullet(radiansPerSecond2);
}

void RigidBody::MoveTo(const Vec3& position) {
    // Unlike forces, a second call replaces the first.
    state->destination = position;
}

void RigidBody::MarkStale() {
    if (state->simulation) state->simulation->MarkStale(*state);
}

void RigidBody::OnCreate() {
    GetScene().Service<Physics>().simulation->Add(*state);
}

void RigidBody::OnEnable() {
    // It heard of no move while it was disabled, and what pushed it then has had its step.
    state->teleported = true;
    state->load = {};
    state->simulation->Wake(*state);
}

void RigidBody::OnDisable() {
    state->teleported = true;  // it will not hear if it is moved before the simulation next looks
    state->simulation->Halt(*state);
}

void RigidBody::OnMoved() {
    // Tells a move from a changed setting, which only marks the body stale.
    state->teleported = true;
    MarkStale();
}

void RigidBody::OnDestroy() {
    state->simulation->Remove(*state);
}

}  // namespace GravenfoldGames
