#pragma once

#include <optional>

#include "Host/Graphics/EdgePass.h"
#include "Host/Graphics/MeshPass.h"
#include "Host/Graphics/ParticlePass.h"
#include "Host/Graphics/SceneTarget.h"
#include "Host/Graphics/ShadowPass.h"
#include "Host/Graphics/SkyPass.h"
#include "Host/Overlay/OverlayPainter.h"

namespace GravenfoldGames::Host {

/// Draws a scene into the current window, as its first camera sees it, and its UI over that.
class Renderer {
public:
    /// Throws `HostError` if a font is missing.
    explicit Renderer(const Scene& sceneToDraw, const std::filesystem::path& fontDirectory = ZAVT_FONT_DIRECTORY)
        : scene(sceneToDraw), overlay(scene, fontDirectory, calls) {}

    /// Throws `HostError` if an image in the scene, shown or not, names art that is missing.
    void LoadArt() { overlay.LoadArt(); }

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
        std::optional<EdgePass> edges;
    };

    void AdaptTo(int qualityLevel, Pixels size);
    void DrawScene(const View& view);
    void DrawOpaque(const View& view);
    void DrawTranslucent(const View& view);
    void DrawTranslucentMeshes(const View& view, const Slice& slice);

    const Scene& scene;
    DrawCalls calls;
    OverlayPainter overlay;
    Environment environment;
    MeshQueue queue;
    std::optional<Passes> passes;
    std::optional<SceneTarget> target;
};

}  // namespace GravenfoldGames::Host
