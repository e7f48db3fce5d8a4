/*
 * Turns quads into instance records and draws them all with one instanced call. Add does the
 * geometry that is the same for a whole quad, and the shaders work out the coverage of each pixel
 * from distances to edges. Records pile up until Flush, which draws them in the order they were
 * added, so later quads cover earlier ones. Colours are premultiplied by their alpha throughout.
 */
#include "Host/Overlay/QuadBatch.h"

namespace GravenfoldGames::Host {

namespace {

// There is no vertex data: vertices 0 to 3 become the corners (0,0), (0,1), (1,0) and (1,1) of the
// shown part, in the order a triangle strip needs. Positions are pixels from the screen's lower
// left corner, so x = 600 on a screen 800 wide ends up at 0.5.
constexpr std::string_view VertexShader = R"(
uniform vec2 screenSize;

layout(location = 0) in vec4 axes;
layout(location = 1) in vec4 centerAndHalfSize;
layout(location = 2) in vec4 shownIn;
layout(location = 3) in vec4 clipIn;
layout(location = 4) in vec4 colorIn;
layout(location = 5) in vec4 shapeIn;
layout(location = 6) in vec4 pictureIn;
layout(location = 7) in vec4 sectorEdgesIn;

out vec2 place;
flat out vec2 halfSize;
flat out vec4 shown, clip, color, shape, picture, sectorEdges;

void main() {
    // Half a pixel larger, for the smooth edge.
    place = mix(shownIn.xy - 0.5, shownIn.zw + 0.5, vec2(gl_VertexID >> 1, gl_VertexID & 1));
    gl_Position = vec4((centerAndHalfSize.xy + mat2(axes) * place) / screenSize * 2.0 - 1.0, 0.0, 1.0);

    halfSize = centerAndHalfSize.zw;
    shown = shownIn;
    clip = clipIn;
    color = vec4(colorIn.rgb, 1.0) * colorIn.a;
    shape = shapeIn;
    picture = pictureIn;
    sectorEdges = sectorEdgesIn;
}
)";

// InShape measures how far a point lies inside the rounded rectangle; on the edge that is 0, which
// covers half a pixel. An outline subtracts the same shape moved inwards. InSector joins two half
// planes above 180 degrees and intersects them below. In Picture, 32 texels on 100 pixels with a
// border of 8 keep both borders at their size, and the middle 84 pixels share 16 texels. Staying
// half a texel inside keeps neighbours in the atlas from bleeding in.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D atlas;

in vec2 place;  // from the middle of the bounds
flat in vec2 halfSize;
flat in vec4 shown, clip, color, picture, sectorEdges;
flat in vec4 shape;  // corner radius, outline width, picture border, sector sweep
out vec4 pixel;

// The share of a pixel that is covered, if its middle lies this far inside an edge.
float Covered(float inside) {
    return clamp(inside + 0.5, 0.0, 1.0);
}

float InRectangle(vec2 point, vec4 corners) {
    vec2 share = clamp(min(point + 0.5, corners.zw) - max(point - 0.5, corners.xy), 0.0, 1.0);
    return share.x * share.y;
}

float InShape() {
    vec2 pastCorner = abs(place) - halfSize + shape.x;
    float inside = shape.x - length(max(pastCorner, 0.0)) - min(max(pastCorner.x, pastCorner.y), 0.0);
    return Covered(inside) - (shape.y > 0.0 ? Covered(inside - shape.y) : 0.0);
}

float InSector() {
    float pastStart = Covered(dot(place, sectorEdges.xy));
    float beforeEnd = Covered(dot(place, sectorEdges.zw));
    if (shape.w >= 360.0) return 1.0;
    return shape.w > 180.0 ? min(pastStart + beforeEnd, 1.0) : max(pastStart + beforeEnd - 1.0, 0.0);
}

// The border maps one texel to one pixel, and the middle takes up the difference.
vec4 Picture() {
    if (picture.z == 0.0) return vec4(1.0);
    vec2 fromCorner = place + halfSize;
    vec2 stretched = clamp((fromCorner - shape.z) / max(2.0 * (halfSize - shape.z), 1e-3), 0.0, 1.0);
    vec2 texel = clamp(fromCorner + (picture.zw - 2.0 * halfSize) * stretched, vec2(0.5), picture.zw - 0.5);
    return textureLod(atlas, (picture.xy + texel) / vec2(textureSize(atlas, 0)), 0.0);
}

void main() {
    float covered = min(InShape(), InRectangle(place, shown)) * InSector() * InRectangle(gl_FragCoord.xy, clip);
    pixel = color * Picture() * covered;
}
)";

/// The direction in which a clock's hand moves when it stands at that angle.
Vec2 ClockwiseAt(float degrees) {
    return {std::cos(degrees * DegToRad), -std::sin(degrees * DegToRad)};
}

}  // namespace

QuadBatch::QuadBatch() : program("", VertexShader, FragmentShader) {
    // The vertex array records the attributes together with the buffer bound at that moment, so
    // both must be bound first. The fields of Record must keep the order of the shader's
    // locations.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    SetInstanceAttributes<Record>(0);
}

void QuadBatch::Add(const Quad& quad) {
    const Vec2 center = quad.bounds.Center();
    const Vec2 half = 0.5f * quad.bounds.Size();
    // Points are stored relative to the middle of the bounds, but the clip stays on screen, where
    // it is compared with gl_FragCoord. A radius of 8 on a quad of 10 by 4 shrinks to 2, half the
    // shorter side.
    records.push_back({
        .axes = {quad.toScreen.xAxis, quad.toScreen.yAxis},
        .centerAndHalfSize = {quad.toScreen.TransformPoint(center), half},
        .shown = {quad.shown.Min() - center, quad.shown.Max() - center},
        .clip = {quad.clip.Min(), quad.clip.Max()},
        .color = ToVec4(quad.color),
        .shape = {std::min({quad.cornerRadius, half.x, half.y}), quad.outlineWidth, quad.pictureBorder,
                  quad.sectorSweep},
        .picture = {quad.picture.corner, quad.picture.size},
        .sectorEdges = {ClockwiseAt(quad.sectorStart), -ClockwiseAt(quad.sectorStart + quad.sectorSweep)},
    });
}

void QuadBatch::Flush(DrawCalls& calls, Pixels screenSize) {
    if (records.empty()) return;

    program.Use();
    glUniform2f(program.Uniform("screenSize"), static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    glViewport(0, 0, screenSize.x, screenSize.y);
    glBindVertexArray(vertexArray);
    Upload<Record>(buffer, records);

    glEnable(GL_BLEND);
    // The shader's colours already contain their alpha, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    calls.Draw(GL_TRIANGLE_STRIP, 4, records.size());
    glDisable(GL_BLEND);
    records.clear();
}

}  // namespace GravenfoldGames::Host
