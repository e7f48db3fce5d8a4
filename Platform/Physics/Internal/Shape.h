#pragma once

#include <cstdint>
#include <optional>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Internal/Convert.h"
#include "Platform/Physics/Layers.h"

namespace GravenfoldGames::Detail {

struct Body;

/// An enabled collider, as the simulation sees it.
struct Shape {
    explicit Shape(BoxCollider& owner) : collider(owner), layerBit(MaskOfLayer(owner.Layer())) {}

    /// Asked of every moving shape each step, so it stands here where the broadphase can fold it into its own test.
    btDbvtVolume Bounds() const {
        return btDbvtVolume::FromCE(world.getOrigin(), world.getBasis().absolute() * halfExtents);
    }

    /// The distance from the middle to the nearest face.
    btScalar Stoutness() const { return halfExtents[halfExtents.minAxis()]; }

    /// How far a ray runs before it enters the box. Nothing if it misses or starts inside.
    std::optional<btScalar> RayDistance(const btVector3& origin, const btVector3& direction, btScalar length) const;

    /// How far a sphere moves before it touches the box: 0 if it overlaps from the start, nothing if it misses.
    std::optional<btScalar> SphereDistance(const btVector3& origin, const btVector3& direction, btScalar length,
                                           btScalar radius) const;

    BoxCollider& collider;
    // What every step and every cast asks first lies together at the front.
    LayerMask layerBit;
    bool isTrigger = false;
    bool stale = false;    ///< waits to be read again from its collider
    Body* body = nullptr;  ///< none for scenery
    btTransform world = btTransform::getIdentity();
    btVector3 halfExtents{0, 0, 0};
    btTransform inBody = btTransform::getIdentity();  ///< in the body's principal frame
    btDbvtNode* leaf = nullptr;                       ///< its place in the broadphase
    std::uint64_t serial = 0;                         ///< gives pairs an order that no address can change
};

}  // namespace GravenfoldGames::Detail
