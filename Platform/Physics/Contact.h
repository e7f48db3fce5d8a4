#pragma once

#include <optional>

#include "Platform/Base/Math.h"
#include "Platform/Base/Ref.h"

namespace GravenfoldGames {

class BoxCollider;
class RigidBody;

/// Two solid colliders have begun to touch.
struct Contact {
    struct Point {
        Vec3 position;  ///< m, world
        Vec3 normal;    ///< away from the other collider
    };

    Vec3 relativeVelocity{0.0f};  ///< m/s, of the other body against ours, before the contact changed either
    Vec3 impulse{0.0f};           ///< N·s, on our body
    std::optional<Point> firstPoint{};
};

/// A component that derives from this hears the contacts of the body on its object, also while it is disabled.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

/// A component that derives from this hears of each solid collider of a body that comes into a trigger on its object
/// or leaves it, also while it is disabled. A collider that is disabled or destroyed inside counts as leaving.
/// So does one that passes to another body: `body` is always the one that it came in with.
class TriggerListener {
public:
    virtual void OnOverlapBegin(BoxCollider& visitor, const Ref<RigidBody>& body) = 0;
    virtual void OnOverlapEnd(BoxCollider& visitor, const Ref<RigidBody>& body) = 0;

protected:
    ~TriggerListener() = default;
};

}  // namespace GravenfoldGames
