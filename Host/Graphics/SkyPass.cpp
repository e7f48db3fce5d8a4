#include "Host/Graphics/SkyPass.h"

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
    float glow = 0.8 / (1.0 + 0.12 * away * away) + 0.25 / (1.0 + 0.004 * away * away);
    float disc = clamp((1.0 - away) * 8.0, 0.0, 1.0);
    return mix(sky, sunlight * 1.15, min(glow * smoothstep(0.0, 0.05, direction.y), 1.0)) + disc;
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
#if FINISH
    sky = WithClouds(sky, direction);
#endif
    pixel = vec4(WithSun(sky, direction), 1.0);
}
)";

}  // namespace

SkyPass::SkyPass(const QualityProfile& quality)
    : program(Environment::Prelude(quality), VertexShader, FragmentShader) {}

void SkyPass::Draw(DrawCalls& calls) const {
    program.Use();
    glBindVertexArray(noVertices);
    calls.Draw(GL_TRIANGLE_STRIP, 4);
}

}  // namespace GravenfoldGames::Host
