/*
 * Runs a frame: it adapts the passes and the target to the quality level and window size, draws
 * the scene into the target, brings that to the window and paints the overlay on top. The queue is
 * gathered first, since the mesh and shadow passes choose from it. Opaque things go before
 * translucent ones, and the view is handled in a near and a far slice.
 */
#include "Host/Graphics/Renderer.h"

namespace GravenfoldGames::Host {

Renderer::Passes::Passes(int qualityLevel)
    : level(qualityLevel),
      shadows(QualityProfiles[level]),
      meshes(QualityProfiles[level]),
      sky(QualityProfiles[level]),
      particles(QualityProfiles[level]) {
    if (QualityProfiles[level].smoothEdges) edges.emplace();
}

void Renderer::Draw(Pixels size) {
    calls = {};
    // An empty window would give no aspect ratio and no target to draw into. The call count is
    // already reset by then.
    if (size.x <= 0 || size.y <= 0) return;

    const auto cameras = scene.Service<Stage>().All<Camera>();
    if (cameras.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        AdaptTo(scene.Service<QualityLevels>().Level(), size);
        DrawScene(View(*cameras.front(), static_cast<float>(size.x) / static_cast<float>(size.y)));
    }
    overlay.Draw(size);
}

void Renderer::AdaptTo(int qualityLevel, Pixels size) {
    const bool levelChanged = !passes || passes->level != qualityLevel;
    if (levelChanged) passes.emplace(qualityLevel);
    // On the first frame there are no passes, so `levelChanged` is true and the empty `target` is
    // not read.
    if (levelChanged || target->Size() != size) target.emplace(size, QualityProfiles[qualityLevel].samples);
}

void Renderer::DrawScene(const View& view) {
    const Stage& stage = scene.Service<Stage>();
    const Sky::Settings sky = stage.All<Sky>().empty() ? Sky::Settings{} : stage.All<Sky>().front()->Look();
    queue.Gather(stage, view);
    passes->particles.Gather(stage, view);

    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The shadow maps are drawn while this argument is evaluated. They bind framebuffers of their
    // own, so this must come before `target->Begin()`.
    environment.Describe(view, target->Size(), sky, passes->shadows.Draw(calls, queue, view, sky.towardSun));
    passes->meshes.SortThinMarkings(queue, view, target->Size());

    target->Begin();
    DrawOpaque(view);
    DrawTranslucent(view);
    glDisable(GL_DEPTH_TEST);
    if (passes->edges) {
        target->LeaveForWindow();
        passes->edges->Draw(calls);
    } else {
        target->CopyToWindow();
    }
}

void Renderer::DrawOpaque(const View& view) {
    const VehicleShadowReach vehicleShadows = passes->shadows.ReachOfVehicles(queue, view, target->Size());
    // Near before far, unlike the translucent order: the depth test decides what shows, and hidden
    // far pixels can be rejected.
    for (const Slice* slice : {&view.Near(), &view.Far()}) {
        environment.Enter(view, *slice);
        passes->meshes.DrawOpaque(calls, queue, view, *slice, vehicleShadows);
    }
    passes->sky.Draw(calls, view, target->Size());
}

void Renderer::DrawTranslucent(const View& view) {
    // Must follow the opaque drawing, whose depth the puffs fade against.
    if (!passes->particles.IsEmpty()) target->PublishDepth();

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);  // the picture itself stays opaque
    glDepthMask(GL_FALSE);
    DrawTranslucentMeshes(view, view.Far());
    if (!passes->particles.IsEmpty()) passes->particles.Draw(calls);
    DrawTranslucentMeshes(view, view.Near());
    // Clearing obeys this mask too, so without it the next frame's depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::DrawTranslucentMeshes(const View& view, const Slice& slice) {
    environment.Enter(view, slice);
    passes->meshes.DrawTranslucent(calls, queue, view, slice);
}

}  // namespace GravenfoldGames::Host
