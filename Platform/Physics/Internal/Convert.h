#pragma once

#include <LinearMath/btTransform.h>

#include "Platform/Scene/Transform.h"

// Between our single precision and Bullet's double. Nothing in Bullet depends on handedness, so axes stay as they are.

namespace GravenfoldGames::Detail {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

/// Leaves out the scale.
inline btTransform ToBullet(const Transform& t) {
    return btTransform(btQuaternion(t.rotation.x, t.rotation.y, t.rotation.z, t.rotation.w), ToBullet(t.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}

}  // namespace GravenfoldGames::Detail
