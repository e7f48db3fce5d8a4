/*
 * Draws the scene's picture over the whole window in up to two passes, which share one test for
 * flat pixels. The first copies the flat pixels and marks them in the stencil, and the second
 * blends the unmarked ones along their edge. Where the framebuffer has no stencil, the smoothing
 * program does both jobs in a single pass.
 */
#include "Host/Graphics/EdgePass.h"

namespace GravenfoldGames::Host {

namespace {

// Makes the corners from the vertex number alone: 0 to 3 give (-1,-1), (-1,1), (1,-1) and (1,1), a
// strip that covers the window.
constexpr std::string_view VertexShader = R"(
void main() {
    gl_Position = vec4(vec2(gl_VertexID >> 1, gl_VertexID & 1) * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// What both programs need to tell an edge from a flat part of the picture.
constexpr std::string_view Surroundings = R"(
uniform sampler2D scenePicture;
out vec4 pixel;

// Less contrast than this is texture or shading, not an edge: in brightness 0..1, and in shares of the brightest.
const float LeastContrast = 0.04;
const float LeastShare = 0.12;

float Brightness(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

float BrightnessBeside(ivec2 at, ivec2 step) {
    ivec2 last = textureSize(scenePicture, 0) - 1;
    return Brightness(texelFetch(scenePicture, clamp(at + step, ivec2(0), last), 0).rgb);
}

struct Around {
    vec3 middle;
    bool smoothAlready;  // a faded marking, drawn a pixel wide, says so by its opacity
    float n, s, e, w, darkest, brightest;
};

Around Look(ivec2 at) {
    Around a;
    vec4 here = texelFetch(scenePicture, at, 0);
    a.middle = here.rgb;
    a.smoothAlready = here.a < 1.0;
    float m = Brightness(a.middle);
    a.n = BrightnessBeside(at, ivec2(0, 1));
    a.s = BrightnessBeside(at, ivec2(0, -1));
    a.e = BrightnessBeside(at, ivec2(1, 0));
    a.w = BrightnessBeside(at, ivec2(-1, 0));
    a.darkest = min(m, min(min(a.n, a.s), min(a.e, a.w)));
    a.brightest = max(m, max(max(a.n, a.s), max(a.e, a.w)));
    return a;
}

bool IsFlat(Around a) {
    return a.smoothAlready || a.brightest - a.darkest < max(LeastContrast, LeastShare * a.brightest);
}
)";

// The discard does the sorting, since a discarded pixel leaves the stencil as it was. With a
// brightest value of 0.8 a pixel is flat below a contrast of 0.096; where the brightest is under a
// third, the floor of 0.04 decides.
constexpr std::string_view FlatShader = R"(
void main() {
    Around a = Look(ivec2(gl_FragCoord.xy));
    if (!IsFlat(a)) discard;
    pixel = vec4(a.middle, 1.0);
}
)";

// For an upright edge with 0 to the west and 1 elsewhere, along is (0, 1) divided by 3/32, about
// 10.7, which is clamped to 4 pixels. The near pair then lies 2/3 of a pixel away on either side
// and the outer pair 2 pixels, and far weighs all four samples equally.
constexpr std::string_view SmoothingShader = R"(
const float Reach = 4.0;  // pixels along the edge, at most, on either side

vec3 Between(vec2 place) {
    return texture(scenePicture, place).rgb;
}

void main() {
    Around a = Look(ivec2(gl_FragCoord.xy));
    if (IsFlat(a)) {  // only where there is no stencil to keep this program to the edges
        pixel = vec4(a.middle, 1.0);
        return;
    }

    // Across the slope of brightness, which is along the edge; the shorter its smaller part, the farther it goes.
    vec2 texel = 1.0 / vec2(textureSize(scenePicture, 0));
    vec2 along = vec2(a.s - a.n, a.e - a.w);
    along /= min(abs(along.x), abs(along.y)) + max((a.n + a.s + a.e + a.w) / 32.0, 1.0 / 128.0);
    along = clamp(along, -Reach, Reach) * texel;

    vec2 place = gl_FragCoord.xy * texel;
    vec3 near = 0.5 * (Between(place - along / 6.0) + Between(place + along / 6.0));
    vec3 far = 0.5 * near + 0.25 * (Between(place - along / 2.0) + Between(place + along / 2.0));
    // Reaching too far brings in what lies beyond the edge.
    float b = Brightness(far);
    pixel = vec4(b < a.darkest || b > a.brightest ? near : far, 1.0);
}
)";

}  // namespace

// Both programs get the same Surroundings, so they agree on which pixels are flat.
EdgePass::EdgePass()
    : flat(Surroundings, VertexShader, FlatShader), smoothing(Surroundings, VertexShader, SmoothingShader) {}

void EdgePass::Draw(DrawCalls& calls) const {
    // The shaders read no attributes, but a core profile draws nothing without a vertex array
    // bound.
    glBindVertexArray(noVertices);
    GLint stencilBits = 0;
    // Asks about the framebuffer bound at this moment, so the window must be the target already.
    // If the query sets nothing, the initial 0 leads to the single pass.
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    if (stencilBits == 0) {
        smoothing.Use();
        calls.Draw(GL_TRIANGLE_STRIP, 4);
        return;
    }

    // Most of the picture is flat, and copied as it is by a short program that marks what it copies. Only the rest
    // pays for smoothing, and where a whole block of pixels is marked, the rasteriser skips it.
    glClearStencil(0);
    // Marks left from an earlier frame would keep the second pass away from pixels that are edges
    // now.
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    flat.Use();
    calls.Draw(GL_TRIANGLE_STRIP, 4);

    // Passes where the first program discarded, so between them the two passes write each pixel
    // once.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    smoothing.Use();
    calls.Draw(GL_TRIANGLE_STRIP, 4);
    // Later drawing would otherwise be masked by these marks.
    glDisable(GL_STENCIL_TEST);
}

}  // namespace GravenfoldGames::Host
