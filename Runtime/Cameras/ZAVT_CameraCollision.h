#pragma once

#include <array>
#include <optional>

#include "Platform/Physics/Physics.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Cameras/ZAVT_CameraConfig.h"

namespace GravenfoldGames::ZAVT {

/// A spring arm that keeps a camera in front of walls and terrain. It remembers a length rather than a place, so it
/// swings freely with the camera.
class ZAVT_CameraCollision final {
public:
    /// The aircraft that the arm grows from, and that never blocks it. Either part may be missing.
    struct Self {
        const RigidBody* body = nullptr;
        const SceneObject* root = nullptr;
    };

    struct Result {
        Vec3 position{0.0f};
        float clearance = 0.0f;  ///< m by which the arm is longer than the least standoff; may be negative
    };

    /// The next `Resolve` takes its length at once.
    void Reset() { seeded = false; }

    /// Where the camera may stand on the line from `pivot` to `desired`.
    Result Resolve(const Physics& physics, const ZAVT_CameraConfig& config, const Self& self, const Vec3& pivot,
                   const Vec3& desired, float dt);

private:
    std::optional<float> NearestObstacle(const Physics& physics, const Cast& sweep, float radius, const Self& self);

    std::array<CastHit, 16> hits;
    float currentDist = 0.0f;  ///< m from the pivot
    bool seeded = false;
};

}  // namespace GravenfoldGames::ZAVT
