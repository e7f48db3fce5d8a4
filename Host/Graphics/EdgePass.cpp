#include "Host/Graphics/EdgePass.h"

namespace GravenfoldGames::Host {

namespace {

constexpr std::string_view VertexShader = R"(
void main() {
    gl_Position = vec4(vec2(gl_VertexID >> 1, gl_VertexID & 1) * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D scenePicture;
out vec4 pixel;

// Less contrast than this is texture or shading, not an edge: in brightness 0..1, and in shares of the brightest.
const float LeastContrast = 0.04;
const float LeastShare = 0.12;
const float Reach = 4.0;  // pixels along the edge, at most, on either side

float Brightness(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

float BrightnessBeside(ivec2 at, ivec2 step) {
    ivec2 last = textureSize(scenePicture, 0) - 1;
    return Brightness(texelFetch(scenePicture, clamp(at + step, ivec2(0), last), 0).rgb);
}

vec3 Between(vec2 place) {
    return texture(scenePicture, place).rgb;
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec3 middle = texelFetch(scenePicture, at, 0).rgb;
    float m = Brightness(middle);
    float n = BrightnessBeside(at, ivec2(0, 1));
    float s = BrightnessBeside(at, ivec2(0, -1));
    float e = BrightnessBeside(at, ivec2(1, 0));
    float w = BrightnessBeside(at, ivec2(-1, 0));
    float darkest = min(m, min(min(n, s), min(e, w)));
    float brightest = max(m, max(max(n, s), max(e, w)));
    if (brightest - darkest < max(LeastContrast, LeastShare * brightest)) {
        pixel = vec4(middle, 1.0);
        return;
    }

    // Across the slope of brightness, which is along the edge; the shorter its smaller part, the farther it goes.
    vec2 texel = 1.0 / vec2(textureSize(scenePicture, 0));
    vec2 along = vec2(s - n, e - w);
    along /= min(abs(along.x), abs(along.y)) + max((n + s + e + w) / 32.0, 1.0 / 128.0);
    along = clamp(along, -Reach, Reach) * texel;

    vec2 place = gl_FragCoord.xy * texel;
    vec3 near = 0.5 * (Between(place - along / 6.0) + Between(place + along / 6.0));
    vec3 far = 0.5 * near + 0.25 * (Between(place - along / 2.0) + Between(place + along / 2.0));
    // Reaching too far brings in what lies beyond the edge.
    float b = Brightness(far);
    pixel = vec4(b < darkest || b > brightest ? near : far, 1.0);
}
)";

}  // namespace

EdgePass::EdgePass() : program("", VertexShader, FragmentShader) {}

void EdgePass::Draw(DrawCalls& calls) const {
    program.Use();
    glBindVertexArray(noVertices);
    calls.Draw(GL_TRIANGLE_STRIP, 4);
}

}  // namespace GravenfoldGames::Host
