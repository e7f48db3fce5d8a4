#pragma once

#include <map>
#include <utility>
#include <vector>

#include "Platform/Media/MeshBuilder.h"
#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT::Sample {

/// A building or a tree, standing on its origin: how it looks, and the boxes that make it solid.
struct Prop {
    MeshBuilder mesh{};
    std::vector<Transform> solids{};  ///< each a cube of 1 m, scaled to size

    /// A box that is both seen and solid.
    Prop& Block(const Color& color, const Vec3& center, const Vec3& size, const Quat& rotation = IdentityRotation);
};

/// Merges props into one mesh for each square of the map: few enough to draw cheaply, and small enough that those out
/// of sight can be skipped.
class Scenery {
public:
    explicit Scenery(Scene& target) : scene(target) {}

    /// The scale must be the same along every axis.
    void Place(const Prop& prop, const Transform& placement);

    /// Puts the meshes on the stage, once everything has been placed.
    void Show() const;

private:
    struct Square {
        Ref<SceneObject> object;
        MeshBuilder mesh;
    };

    Square& SquareAt(const Vec3& position);

    Scene& scene;
    std::map<std::pair<int, int>, Square> squares;
};

}  // namespace GravenfoldGames::ZAVT::Sample
