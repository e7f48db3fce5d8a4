#pragma once

#include <memory>

#include "Platform/Scene/SceneObject.h"

namespace GravenfoldGames {

namespace Detail {
struct Body;
class Simulation;
}  // namespace Detail

/// What frames show of a body between its physics steps.
enum class BodyInterpolation {
    None,         ///< the latest step
    Interpolate,  ///< a pose between the last two steps: smooth, and up to one step late
    Extrapolate,  ///< a guess from the latest step's velocity
};

/// Lets physics move its object. Writing the object's pose teleports the body and keeps its velocities.
///
/// The centre of mass and the inertia come from its solid colliders, at even density. Without any it turns about its
/// object's origin, with unit inertia. While it is disabled it stands still, and its colliders stay solid.
/// Bodies do not nest: one is not carried along by another above it.
class RigidBody final : public Component {
public:
    static constexpr int ExecutionOrder = -110;  ///< ahead of its colliders
    static constexpr bool OnePerObject = true;

    struct Settings {
        float mass = 1.0f;                ///< kg
        float linearDamping = 0.0f;       ///< 1/s
        float angularDamping = 0.05f;     ///< 1/s
        float maxAngularVelocity = 7.0f;  ///< rad/s
        int solverIterations = 6;         ///< the least that the solver runs while this body touches something
        BodyInterpolation interpolation = BodyInterpolation::None;
        bool useGravity = true;
        bool kinematic = false;  ///< moved only by code; pushes other bodies and is not pushed back
        bool freezePosition = false;
        bool freezeRotation = false;
    };

    explicit RigidBody(Settings authored);
    ~RigidBody() override;

    float Mass() const { return settings.mass; }
    float LinearDamping() const { return settings.linearDamping; }
    float AngularDamping() const { return settings.angularDamping; }
    float MaxAngularVelocity() const { return settings.maxAngularVelocity; }
    int SolverIterations() const { return settings.solverIterations; }
    BodyInterpolation Interpolation() const { return settings.interpolation; }
    bool UsesGravity() const { return settings.useGravity; }
    bool IsKinematic() const { return settings.kinematic; }
    bool IsPositionFrozen() const { return settings.freezePosition; }
    bool IsRotationFrozen() const { return settings.freezeRotation; }

    void SetMass(float kilograms);
    void SetLinearDamping(float rate) { settings.linearDamping = rate; }
    void SetAngularDamping(float rate) { settings.angularDamping = rate; }
    void SetMaxAngularVelocity(float limit) { settings.maxAngularVelocity = limit; }
    void SetSolverIterations(int count) { settings.solverIterations = count; }
    void SetInterpolation(BodyInterpolation mode) { settings.interpolation = mode; }
    void SetKinematic(bool on);
    void SetPositionFrozen(bool on);
    void SetRotationFrozen(bool on);

    /// The true pose of the object, whatever frames are being shown.
    Vec3 Position() const { return Object().TrueWorldTransform().position; }
    Quat Rotation() const { return Object().TrueWorldTransform().rotation; }

    /// In the object's frame, for `TransformPoint`.
    Vec3 LocalCenterOfMass() const;
    Vec3 WorldCenterOfMass() const { return Object().TrueWorldTransform().TransformPoint(LocalCenterOfMass()); }

    /// m/s, world, at the centre of mass.
    Vec3 LinearVelocity() const;
    void SetLinearVelocity(const Vec3& velocity);

    /// rad/s, world.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);

    // These take world vectors, add up, and act during the next advance only.

    void AddForce(const Vec3& newtons);
    void AddForceAtPoint(const Vec3& newtons, const Vec3& point);
    void AddAcceleration(const Vec3& metresPerSecond2);
    void AddAngularAcceleration(const Vec3& radiansPerSecond2);

    /// Carries a kinematic body there during the next advance, pushing aside what is in the way.
    void MoveTo(const Vec3& position);

private:
    friend Detail::Simulation;

    void MarkStale();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnDestroy() override;

    Settings settings;
    std::unique_ptr<Detail::Body> state;
};

}  // namespace GravenfoldGames
