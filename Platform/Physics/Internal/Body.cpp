/*
 * Turns a rigid body component and its boxes into a Bullet body and carries that through each
 * fixed step. `Rebuild` derives mass, centre and principal axes from the boxes, and leaves in
 * `objectInPrincipal` the link between Bullet's frame and the object's. In a step, loads and
 * destinations become velocities, the solver alters these, and the result moves the body, its
 * shapes and at last the scene object. `Show` then only changes the pose on display.
 */
#include "Platform/Physics/Internal/Body.h"

#include <LinearMath/btTransformUtil.h>

#include "Platform/Base/Clock.h"
#include "Platform/Physics/Physics.h"

namespace GravenfoldGames::Detail {

namespace {

constexpr btScalar Step = FixedStep();
const btVector3 Zero(0, 0, 0);
const btVector3 One(1, 1, 1);

/// The collider's box in the unscaled frame of its body's object. It never passes through world space, whose
/// rounding far from the origin would unbalance the body.
btTransform BoxInObject(const BoxCollider& collider, const SceneObject& bodyObject) {
    Transform box{.position = collider.Center()};
    // A collider that was just taken off the body may not have heard of it yet. When it does, the body is rebuilt.
    for (const SceneObject* object = &collider.Object(); object && object != &bodyObject; object = object->Parent()) {
        box = object->TrueLocalTransform() * box;
    }
    // The body's frame is unscaled, so its own scale goes into the offset: 0.5 at scale 2 lies 1 m
    // out.
    box.position *= bodyObject.TrueWorldTransform().scale;
    return ToBullet(box);
}

btScalar SolidVolume(const Shape& shape) {
    // Triggers add neither mass nor inertia.
    return shape.isTrigger ? 0 : 8 * shape.halfExtents.x() * shape.halfExtents.y() * shape.halfExtents.z();
}

/// The inertia tensor of a box of unit mass about the origin of the frame in which it is placed.
btMatrix3x3 UnitInertia(const btVector3& halfExtents, const btMatrix3x3& basis, const btVector3& offset) {
    const btVector3 h2 = halfExtents * halfExtents;
    const btVector3 own = btVector3(h2.y() + h2.z(), h2.x() + h2.z(), h2.x() + h2.y()) / 3;
    const btMatrix3x3 outerProduct(offset * offset.x(), offset * offset.y(), offset * offset.z());
    // Turns the box's own inertia into the body's axes, then adds the parallel axis term: an
    // offset of (2, 0, 0) adds 4 about y and z and nothing about x.
    return basis.scaled(own).timesTranspose(basis) + btMatrix3x3::getIdentity() * offset.length2() - outerProduct;
}

btVector3 Damped(const btVector3& velocity, float damping) {
    // Stops at zero, so that heavy damping halts a body instead of reversing it.
    return velocity * std::max<btScalar>(0, 1 - damping * Step);
}

/// Where its present velocities take a body in that time.
btTransform PoseAfter(const btRigidBody& body, btScalar seconds) {
    btTransform pose;
    btTransformUtil::integrateTransform(body.getWorldTransform(), body.getLinearVelocity(), body.getAngularVelocity(),
                                        seconds, pose);
    return pose;
}

}  // namespace

Body::Body(RigidBody& component) : owner(component), bullet(0, nullptr, nullptr) {}

void Body::Rebuild() {
    // A body that has only changed its shape flies on from its exact pose, and keeps its interpolation.
    btTransform objectPose = ObjectPose();
    // `dynamic` still holds the value of the last rebuild here, false on the first, so a body that
    // was not simulated takes its pose from the scene. Resetting `previousPose` keeps
    // interpolation from sweeping across a teleport.
    if (std::exchange(teleported, false) || !dynamic) {
        previousPose = owner.Object().TrueWorldTransform();
        objectPose = ToBullet(previousPose);
    }

    // Must be settled before `ComputeMass`, which reads it.
    dynamic = owner.IsActiveAndEnabled() && !owner.IsKinematic();
    ComputeMass();
    // Set after the mass, because Bullet flags a body of zero mass as static and this replaces
    // that flag.
    bullet.setCollisionFlags(dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet.setLinearFactor(owner.IsPositionFrozen() ? Zero : One);
    bullet.setAngularFactor(owner.IsRotationFrozen() ? Zero : One);

    // Undoes the new offset, so that `ObjectPose` gives back the same object pose although the
    // centre of mass may have shifted.
    bullet.setWorldTransform(objectPose * objectInPrincipal.inverse());
    bullet.updateInertiaTensor();
    PlaceShapes();
}

void Body::ComputeMass() {
    btScalar volume = 0;
    btVector3 centre = Zero;
    for (Shape* shape : shapes) {
        // In the object's frame for now; the last line of this method moves it into the principal
        // frame.
        shape->inBody = BoxInObject(shape->collider, owner.Object());
        volume += SolidVolume(*shape);
        centre += shape->inBody.getOrigin() * SolidVolume(*shape);
    }

    btVector3 inertia = One;
    btMatrix3x3 principalAxes = btMatrix3x3::getIdentity();
    if (volume > 0) {
        // Weighted by volume: 1 m³ at x = 0 and 3 m³ at x = 4 balance at x = 3. A mass of 8 kg is
        // then shared as 2 and 6.
        centre /= volume;
        btMatrix3x3 tensor(Zero, Zero, Zero);
        for (const Shape* shape : shapes) {
            tensor += UnitInertia(shape->halfExtents, shape->inBody.getBasis(), shape->inBody.getOrigin() - centre) *
                      (owner.Mass() * SolidVolume(*shape) / volume);
        }
        constexpr btScalar Tolerance = 1e-10;
        constexpr int MaxRotations = 30;
        // Leaves the principal moments on the tensor's diagonal and their axes in `principalAxes`.
        // Without any solid volume, unit inertia about the object's origin stands in.
        tensor.diagonalize(principalAxes, Tolerance, MaxRotations);
        inertia = {tensor[0][0], tensor[1][1], tensor[2][2]};
    }

    bullet.setMassProps(dynamic ? owner.Mass() : 0, dynamic ? inertia : Zero);
    objectInPrincipal = btTransform(principalAxes, centre).inverse();
    // Divides out the scale that `BoxInObject` multiplied in.
    localCenterOfMass = volume > 0 ? FromBullet(centre) / owner.Object().TrueWorldTransform().scale : Vec3(0.0f);
    for (Shape* shape : shapes) shape->inBody = objectInPrincipal * shape->inBody;
}

void Body::IntegrateVelocity() {
    Motion next;
    if (dynamic) {
        const btVector3 gravity = owner.UsesGravity() ? ToBullet(Physics::Gravity) : Zero;
        const btVector3 linear = gravity + load.acceleration + load.force * bullet.getInvMass();
        const btVector3 angular = load.angularAcceleration + bullet.getInvInertiaTensorWorld() * load.torque;

        next.linear = Damped(bullet.getLinearVelocity() + linear * Step, owner.LinearDamping());
        next.angular = Damped(bullet.getAngularVelocity() + angular * Step, owner.AngularDamping());
        next.linear *= bullet.getLinearFactor();
        next.angular *= bullet.getAngularFactor();

        const btScalar limit = std::max(owner.MaxAngularVelocity(), 0.0f);
        // Shortens the spin but keeps its axis. The strict comparison also rules out dividing by a
        // zero length.
        if (next.angular.length2() > limit * limit) next.angular *= limit / next.angular.length();
    } else if (destination) {
        // The speed that covers the whole distance in one step, so that the solver sees a moving
        // body; rotation gets no velocity.
        next.linear = (ToBullet(*destination) - ObjectPose().getOrigin()) / Step;
    }

    bullet.setLinearVelocity(next.linear);
    bullet.setAngularVelocity(next.angular);
    // The solver overwrites Bullet's velocities, so the ones it started from are kept here.
    beforeSolver = next;
    // Loads last for one step, and are dropped even if the body is not dynamic.
    load = {};
}

void Body::IntegratePose() {
    bullet.setWorldTransform(PoseAfter(bullet, Step));
    // The world inertia depends on the orientation, which has just changed.
    bullet.updateInertiaTensor();
}

void Body::PlaceShapes() {
    // The very products that `*` forms, written straight into the shape rather than copied from a temporary.
    for (Shape* shape : shapes) shape->world.mult(bullet.getWorldTransform(), shape->inBody);
}

void Body::WritePoseToObject() {
    SceneObject& object = owner.Object();
    previousPose = object.TrueWorldTransform();
    if (dynamic) {
        const btTransform pose = ObjectPose();
        object.SetSimulatedPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    } else if (destination) {
        // Writes the destination itself, free of the rounding in the integrated pose.
        object.SetSimulatedPose(*destination, previousPose.rotation);
    }
    // Without a new destination, a kinematic body stands still in the next step.
    destination.reset();
}

void Body::Show(float stepFraction01) {
    if (owner.Interpolation() == BodyInterpolation::None) return;

    SceneObject& object = owner.Object();
    const Transform latest = object.TrueWorldTransform();
    if (owner.Interpolation() == BodyInterpolation::Interpolate) {
        // At a fraction of 0.25 the object appears a quarter of the way from the previous pose to
        // the latest, and so trails the simulation by up to a step.
        object.SetShownPose(Lerp(previousPose.position, latest.position, stepFraction01),
                            Slerp(previousPose.rotation, latest.rotation, stepFraction01));
    } else {
        // Runs ahead of the latest pose on a copy; the body itself stays put.
        const btTransform ahead = PoseAfter(bullet, Step * stepFraction01) * objectInPrincipal;
        object.SetShownPose(FromBullet(ahead.getOrigin()), FromBullet(ahead.getRotation()));
    }
}

}  // namespace GravenfoldGames::Detail
