#include "Host/Graphics/SkyPass.h"

#include <cmath>

#include <fmt/format.h>

#include "Host/Graphics/Environment.h"

namespace GravenfoldGames::Host {

namespace {

constexpr std::string_view VertexShader = R"(
out vec3 ray;

void main() {
    vec2 corner = QuadCorner(gl_VertexID);
    ray = eyeForward + eyeRight * corner.x * halfExtent.x + eyeUp * corner.y * halfExtent.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

constexpr std::string_view FragmentShader = R"(
in vec3 ray;
out vec4 pixel;

const float SunRadius = 0.022;  // radians

vec3 WithSun(vec3 sky, vec3 direction) {
    float away = distance(direction, towardSun) / SunRadius;
    float disc = clamp((1.0 - away) * 8.0, 0.0, 1.0);
#if !BELOW_HORIZON
    float glow = 0.8 / (1.0 + 0.12 * away * away) + 0.25 / (1.0 + 0.004 * away * away);
    sky = mix(sky, sunlight * 1.15, min(glow * smoothstep(0.0, 0.05, direction.y), 1.0));
#endif
    return sky + disc;
}

vec3 WithClouds(vec3 sky, vec3 direction) {
    // A shallow dome: on a flat ceiling they would crowd into stripes at the horizon.
    vec2 place = direction.xz / (abs(direction.y) + 0.14) * 0.3 + eyePosition.xz * 5e-5;
    float thickness = texture(noiseMap, place).r - mix(0.72, 0.35, cloudCover);
    vec3 cloud = mix(vec3(1.0), mix(horizon, vec3(1.0), 0.25), smoothstep(0.08, 0.34, thickness));
    return mix(sky, cloud, 0.92 * smoothstep(0.0, 0.15, thickness) * smoothstep(0.01, 0.2, direction.y));
}

void main() {
    vec3 direction = normalize(ray);
    vec3 sky = ClearSky(direction);
#if FINISH && !BELOW_HORIZON
    sky = WithClouds(sky, direction);
#endif
    pixel = vec4(WithSun(sky, direction), 1.0);
}
)";

/// How far below the horizon, as a share of the way ahead, a ray must point for its row to be painted without clouds
/// or glow: both have faded out before the horizon, and this leaves room for rounding.
constexpr float BelowHorizonMargin = 1e-3f;

std::string Prelude(const QualityProfile& quality, bool belowHorizon) {
    return fmt::format("#define BELOW_HORIZON {:d}\n{}", belowHorizon, Environment::Prelude(quality));
}

}  // namespace

SkyPass::SkyPass(const QualityProfile& quality) : program(Prelude(quality, false), VertexShader, FragmentShader) {
    if (quality.samples > 0) belowHorizon.emplace(Prelude(quality, true), VertexShader, FragmentShader);
}

void SkyPass::Draw(DrawCalls& calls, const View& view, Pixels pictureSize) const {
    glBindVertexArray(noVertices);
    if (!belowHorizon) {
        program.Use();
        calls.Draw(GL_TRIANGLE_STRIP, 4);
        return;
    }

    // A ray's height grows evenly across the picture, as the vertex shader makes it, so the rows that see nothing
    // above the horizon make a run at its bottom or its top.
    const Vec3 right = view.Eye().Right(), up = view.Eye().Up(), ahead = view.Eye().Forward();
    const Vec2 half = view.HalfExtent();
    const auto seesOnlyBelow = [&](int row) {
        // The row's middle, from -1 at the bottom of the picture to 1 at its top, and the highest of its rays.
        const float middle = (2.0f * static_cast<float>(row) + 1.0f) / static_cast<float>(pictureSize.y) - 1.0f;
        const float highest = ahead.y + up.y * half.y * middle + std::abs(right.y) * half.x;
        return highest <= -BelowHorizonMargin;
    };
    int bottom = 0, top = pictureSize.y;
    while (bottom < top && seesOnlyBelow(bottom)) ++bottom;
    while (top > bottom && seesOnlyBelow(top - 1)) --top;

    glEnable(GL_SCISSOR_TEST);
    DrawRows(calls, *belowHorizon, pictureSize, 0, bottom);
    DrawRows(calls, program, pictureSize, bottom, top);
    DrawRows(calls, *belowHorizon, pictureSize, top, pictureSize.y);
    glDisable(GL_SCISSOR_TEST);
}

void SkyPass::DrawRows(DrawCalls& calls, const Program& painter, Pixels pictureSize, int from, int to) const {
    if (from >= to) return;
    painter.Use();
    glScissor(0, from, pictureSize.x, to - from);
    calls.Draw(GL_TRIANGLE_STRIP, 4);
}

}  // namespace GravenfoldGames::Host
