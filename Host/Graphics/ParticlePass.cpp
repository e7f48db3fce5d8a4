/*
 * Turns the particles of a stage into quads that face the eye and blends them over the drawn
 * scene. Gather must run first in a frame: it makes one record for each visible particle, placed
 * relative to the eye, and sorts the records from far to near. Draw uploads that list and draws it
 * in one instanced call, with blending already set up by the caller. The fragment shader weighs
 * each puff against the scene's depth, so that texture has to be filled before Draw.
 */
#include "Host/Graphics/ParticlePass.h"

#include "Host/Graphics/Environment.h"
#include "Platform/Media/ParticleEmitter.h"

namespace GravenfoldGames::Host {

namespace {

// The corner is added along the eye's right and up axes, which turns the quad to the view.
// Perspective is done here by dividing by the distance ahead, so w stays 1.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 centerAndRadius;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 aheadAndAge;
out vec2 corner;
out vec2 noisePlace;
flat out vec4 paint;
flat out vec2 aheadAndRadius;

void main() {
    corner = QuadCorner(gl_VertexID);
    noisePlace = 0.16 * corner + aheadAndAge.z * vec2(37.0, 59.0) + 0.1 * aheadAndAge.y;
    paint = vec4(Hazed(color.rgb, length(centerAndRadius.xyz)), color.a);
    aheadAndRadius = vec2(aheadAndAge.x, centerAndRadius.w);

    vec2 middle = vec2(dot(centerAndRadius.xyz, eyeRight), dot(centerAndRadius.xyz, eyeUp));
    gl_Position = vec4((middle + corner * centerAndRadius.w) / (halfExtent * aheadAndAge.x), 0.0, 1.0);
}
)";

// `SceneAhead` picks the slice by its depth range, then turns depth back into a distance: a slice
// from 1 to 100 m gives 1 at its start, 100 at its end and about 1.98 halfway. A scene just at the
// puff's middle leaves half of it, and one 1 m behind a puff of radius 2 leaves 0.85.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D sceneDepth;

in vec2 corner;
in vec2 noisePlace;
flat in vec4 paint;
flat in vec2 aheadAndRadius;
out vec4 pixel;

float SceneAhead() {
    float depth = texelFetch(sceneDepth, ivec2(gl_FragCoord.xy), 0).r;
    vec4 slice = depth < farSlice.z ? nearSlice : farSlice;
    return slice.x * slice.y / mix(slice.y, slice.x, (depth - slice.z) / (slice.w - slice.z));
}

void main() {
    float density = max(1.0 - dot(corner, corner), 0.0);
    float shade = 1.0;
#if FINISH
    float billow = textureLod(noiseMap, noisePlace, 1.0).r;
    density = min(density * (2.4 * billow - 0.05), 1.0);
    shade = 0.84 + 0.3 * billow + 0.08 * corner.y;
#endif
    // The share of the puff's depth that lies in front of the scene.
    float inFront = clamp(0.5 + 0.7 * (SceneAhead() - aheadAndRadius.x) / aheadAndRadius.y, 0.0, 1.0);
    pixel = vec4(paint.rgb * shade, paint.a * density * density * inFront);
}
)";

// A puff fades as the eye comes this close, in radii. It would blind the pilot, and cost a whole screen of pixels.
constexpr float GoneWithin = 1.5f;
constexpr float WholeBeyond = 3.5f;

constexpr float FaintestSeen = 0.01f;

}  // namespace

ParticlePass::ParticlePass(const QualityProfile& quality)
    : program(Environment::Prelude(quality), VertexShader, FragmentShader) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    SetInstanceAttributes<Puff>(0);
}

void ParticlePass::Gather(const Stage& stage, const View& view) {
    // Spans both slices, so that a puff is tested once against the whole view.
    const Slice whole{view.Near().from, view.Far().to, 0.0f, 1.0f};
    puffs.clear();
    for (const ParticleEmitter* emitter : stage.All<ParticleEmitter>()) {
        const ParticleEffect& effect = emitter->Effect();
        for (const ParticleEmitter::Particle& particle : emitter->Particles()) {
            const Bounds bounds{particle.position - view.Eye().position,
                                0.5f * Lerp(effect.startSize, effect.endSize, particle.age01)};
            const float ahead = view.DistanceAhead(bounds.center);
            Color color = Mix(effect.startColor, effect.endColor, particle.age01);
            // With a radius of 2 m the puff is gone at 3 m, half faded at 5 m and whole from 7 m.
            // Those at or behind the eye drop out on the next line, which keeps the shader's
            // divisor positive.
            color.a *= InverseLerp01(GoneWithin * bounds.radius, WholeBeyond * bounds.radius, ahead);
            if (color.a < FaintestSeen || !view.Sees(bounds, whole)) continue;

            puffs.push_back(
                {{bounds.center, bounds.radius}, ToVec4(color), {ahead, particle.age01, particle.lifetime, 0}});
        }
    }
    // Blending depends on order: nearer puffs must be laid over farther ones.
    std::ranges::sort(puffs, std::greater{}, [](const Puff& puff) { return puff.aheadAndAge.x; });
}

void ParticlePass::Draw(DrawCalls& calls) const {
    program.Use();
    glBindVertexArray(vertexArray);
    Upload<Puff>(buffer, puffs);
    // The shader fades puffs against the scene's depth itself, where a depth test would cut them
    // with a hard line. Near translucent meshes are drawn next and need the test back on.
    glDisable(GL_DEPTH_TEST);
    calls.Draw(GL_TRIANGLE_STRIP, 4, puffs.size());
    glEnable(GL_DEPTH_TEST);
}

}  // namespace GravenfoldGames::Host
