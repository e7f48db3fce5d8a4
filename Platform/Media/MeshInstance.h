#pragma once

#include <memory>

#include "Platform/Media/Mesh.h"
#include "Platform/Media/Stage.h"

namespace GravenfoldGames {

/// Shows a mesh at the place of its object, whose scale must be positive.
///
/// A host draws all opaque instances of a mesh at once, so a forest of one tree is cheap. Many different meshes are
/// dear: append what stands together into one.
class MeshInstance final : public Staged<MeshInstance> {
public:
    enum class Shadow {
        None,
        Scenery,  ///< coarse, near the camera, and not at the lowest quality level
        Vehicle   ///< sharp, at every level, for the few nearest top-level objects that have such meshes in their tree
    };

    struct Settings {
        std::shared_ptr<const Mesh> mesh{};
        Color tint{};                  ///< multiplies the mesh's colours
        Shadow shadow = Shadow::None;  ///< the one it casts, unless it is translucent; whatever is lit receives them
        bool translucent = false;      ///< opacity counts, as for glazing or a blurred rotor
        bool unlit = false;            ///< keeps its colours in sun and shade, as a lamp does
        bool doubleSided = false;      ///< seen from behind as well

        /// Of faces that lie in one plane the higher layer shows, from any distance: grass 0, tarmac 1, paint 2.
        int layer = 0;

        /// Flat markings, such as lines painted on the ground, made of quads: each two triangles in a row that share
        /// their first corner and a diagonal, as `MeshBuilder::Quad` adds them. Except at its lowest quality level, a
        /// host draws each quad at least a pixel wide and long, and fades it by as much as it had to widen it, so that
        /// a distant line neither vanishes nor flickers. What it had to fade is drawn after everything opaque, over it.
        bool thin = false;

        float gloss01 = 0.0f;  ///< how much it mirrors the sun and the sky
        float grain01 = 0.0f;  ///< how mottled it is, as grass and concrete are; for level surfaces that stay put
    };

    explicit MeshInstance(Settings authored) : settings(std::move(authored)) {}

    const Settings& Look() const { return settings; }
    void SetTint(const Color& tint) { settings.tint = tint; }

private:
    Settings settings;
};

}  // namespace GravenfoldGames
