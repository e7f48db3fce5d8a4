#pragma once

#include <optional>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "Platform/Physics/Internal/Shape.h"
#include "Platform/Physics/RigidBody.h"

namespace GravenfoldGames::Detail {

/// The velocity of every point of a body.
struct Motion {
    btVector3 linear{0, 0, 0};
    btVector3 angular{0, 0, 0};
};

/// A rigid body, as the simulation sees it. Bullet's body stands in the principal frame: at the centre of mass, along
/// the axes of inertia.
struct Body {
    explicit Body(RigidBody& component);

    /// Reads the pose, the mass and the shapes again from the scene.
    void Rebuild();

    // The stages of a step, in order. The solver runs between the first two.
    void IntegrateVelocity();
    void IntegratePose();
    void PlaceShapes();
    void WritePoseToObject();

    void Show(float stepFraction01);

    /// What the step's forces add up to.
    struct Load {
        btVector3 force{0, 0, 0};
        btVector3 torque{0, 0, 0};
        btVector3 acceleration{0, 0, 0};
        btVector3 angularAcceleration{0, 0, 0};
    };

    RigidBody& owner;
    Simulation* simulation = nullptr;  ///< from creation to destruction
    bool stale = false;                ///< waits for `Rebuild`
    bool teleported = false;           ///< since the last `Rebuild`
    bool dynamic = false;              ///< enabled and not kinematic
    Vec3 localCenterOfMass{0.0f};
    Load load;
    std::optional<Vec3> destination;  ///< of a kinematic body's object in the next step
    Motion beforeSolver;
    Transform previousPose;  ///< of the object, before the latest step
    btTransform objectInPrincipal = btTransform::getIdentity();
    std::vector<Shape*> shapes;
    btRigidBody bullet;

private:
    /// Formed in place, from the very products that `*` would form and copy.
    btTransform ObjectPose() const {
        btTransform pose;
        pose.mult(bullet.getWorldTransform(), objectInPrincipal);
        return pose;
    }
    void ComputeMass();
};

}  // namespace GravenfoldGames::Detail
