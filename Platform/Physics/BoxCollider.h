#pragma once

#include <memory>

#include "Platform/Scene/SceneObject.h"

namespace GravenfoldGames {

class RigidBody;

namespace Detail {
struct Shape;
class Simulation;
}  // namespace Detail

/// A box that takes its object's pose and scale. It belongs to the nearest rigid body on that object or above it, and
/// is fixed scenery when there is none.
class BoxCollider final : public Component {
public:
    static constexpr int ExecutionOrder = -100;  ///< solid by the time anything else looks

    struct Settings {
        Vec3 size{1.0f};         ///< m
        Vec3 center{0.0f};       ///< m, in the object's frame
        bool isTrigger = false;  ///< reports what overlaps it instead of stopping it; casts pass through
        int layer = 0;           ///< 0..31, for the masks of casts
    };

    explicit BoxCollider(Settings authored);
    ~BoxCollider() override;

    const Vec3& Size() const { return settings.size; }
    const Vec3& Center() const { return settings.center; }
    int Layer() const { return settings.layer; }

    bool IsTrigger() const { return settings.isTrigger; }
    void SetTrigger(bool on);

    /// The body that it belongs to, or null.
    RigidBody* Body() const;

private:
    friend Detail::Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Settings settings;
    Detail::Simulation* simulation = nullptr;
    std::unique_ptr<Detail::Shape> shape;  ///< while enabled
};

/// A solid cube, 1 m on a side at scale 1.
SceneObject& CreateCube(Scene& scene, std::string name, const Transform& pose = {});

/// A level square, 10 m on a side at scale 1. It is solid for some metres below its face, so that nothing sinks
/// through.
SceneObject& CreatePlane(Scene& scene, std::string name, const Transform& pose = {});

}  // namespace GravenfoldGames
