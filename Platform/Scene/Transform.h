#pragma once

#include "Platform/Base/Rotation.h"

namespace GravenfoldGames {

/// A frame of reference within another: scaled, then turned, then moved.
struct Transform {
    Vec3 position{0.0f};
    Quat rotation = IdentityRotation;
    Vec3 scale{1.0f};

    Vec3 Right() const { return rotation * Axis::Right; }
    Vec3 Up() const { return rotation * Axis::Up; }
    Vec3 Forward() const { return rotation * Axis::Forward; }

    Vec3 TransformPoint(const Vec3& inner) const { return position + rotation * (scale * inner); }
    Vec3 InverseTransformPoint(const Vec3& outer) const { return Inverse(rotation) * (outer - position) / scale; }

    /// Directions turn but are not scaled.
    Vec3 TransformDirection(const Vec3& inner) const { return rotation * inner; }
    Vec3 InverseTransformDirection(const Vec3& outer) const { return Inverse(rotation) * outer; }

    /// `inner`, which is given in this frame, seen from outside. Scales multiply axis by axis and never shear.
    Transform operator*(const Transform& inner) const {
        return {TransformPoint(inner.position), rotation * inner.rotation, scale * inner.scale};
    }
};

}  // namespace GravenfoldGames
