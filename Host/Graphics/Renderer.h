#pragma once

#include <optional>

#include "Host/Graphics/MeshPass.h"
#include "Host/Graphics/ParticlePass.h"
#include "Host/Graphics/SceneTarget.h"
#include "Host/Graphics/ShadowPass.h"
#include "Host/Graphics/SkyPass.h"

namespace GravenfoldGames::Host {

/// Draws a scene into the current window, as its first camera sees it.
class Renderer {
public:
    explicit Renderer(const Scene& sceneToDraw) : scene(sceneToDraw) {}

    void Draw(Pixels size);
    int DrawCallsOfLastFrame() const { return calls.Count(); }

private:
    /// All that depends on the quality level.
    struct Passes {
        explicit Passes(int qualityLevel);

        int level;
        ShadowPass shadows;
        MeshPass meshes;
        SkyPass sky;
        ParticlePass particles;
    };

    void AdaptTo(int qualityLevel, Pixels size);
    void DrawScene(const View& view);
    void DrawOpaque(const View& view);
    void DrawTranslucent(const View& view);
    void DrawMeshes(const View& view, const Slice& slice, MeshPass::Kind kind);

    const Scene& scene;
    DrawCalls calls;
    Environment environment;
    MeshQueue queue;
    std::optional<Passes> passes;
    std::optional<SceneTarget> target;
};

}  // namespace GravenfoldGames::Host
