/*
 * Keeps the values that the scene's shaders share in one uniform block, and supplies the GLSL that
 * declares it. Describe fills the copy in memory for a view, and Enter then completes it with a
 * slice's projection and uploads it, so Describe has to come first. The noise texture is made
 * once, in the constructor.
 */
#include "Host/Graphics/Environment.h"

#include <cstdint>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/noise.hpp>

#include "Platform/Base/Math.h"

namespace GravenfoldGames::Host {

namespace {

// The order and sizes must match the Uniforms struct, because the block is uploaded as raw bytes.
// In Hazed, the second factor stays at 1 up to three quarters of farSlice.y and reaches 0 at its
// end, whatever the haze.
constexpr std::string_view Declarations = R"(
layout(std140) uniform Environment {
    mat4 toClip;
    mat4 toSunSpace;
    vec4 vehicleSquares[MAX_VEHICLES];
    vec4 scenerySquare;
    vec3 eyePosition, eyeRight, eyeUp, eyeForward;
    vec4 nearSlice, farSlice;
    vec3 zenith, horizon, towardSun, sunlight, skylight;
    vec4 groundlight;
    vec2 halfExtent;
    float hazePerMetre, cloudCover, pixelsPerTangent;
};
uniform sampler2D noiseMap;

vec3 ClearSky(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    return mix(zenith, horizon, low * (0.35 + 0.65 * low * low));
}

// Everything has melted into the horizon by the time it reaches the far end of the view.
vec3 Hazed(vec3 color, float metres) {
    float clear = exp(-metres * hazePerMetre) * clamp(4.0 - 4.0 * metres / farSlice.y, 0.0, 1.0);
    return mix(horizon, color, clear);
}

// The corners of a triangle strip, -1..1.
vec2 QuadCorner(int vertex) {
    return vec2(vertex >> 1, vertex & 1) * 2.0 - 1.0;
}
)";

constexpr int NoiseSize = 256;  ///< texels
// The full chain from 256 texels down to 1, so it has to change with NoiseSize.
constexpr int NoiseLevels = 9;

/// Octaves of noise that repeat with the texture.
Texture MakeNoise() {
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < NoiseSize; ++y) {
        for (int x = 0; x < NoiseSize; ++x) {
            float value = 0.5f;
            // Five octaves, of 4, 8, 16, 32 and 64 cells, with weights falling from 0.45 to about
            // 0.04.
            for (float cells = 4.0f, weight = 0.45f; cells <= 64.0f; cells *= 2.0f, weight *= 0.55f) {
                // The period equals the number of cells across the texture, so column 256 would
                // repeat column 0 and no seam shows under GL_REPEAT.
                value += weight * glm::perlin(Vec2(x, y) * cells / float{NoiseSize}, Vec2(cells));
            }
            // The weights add up to about 0.95 around a middle of 0.5, so the sum can leave 0..1
            // and is clamped first.
            texels.push_back(SaturatingCast<std::uint8_t>(Clamp01(value) * 255.0f));
        }
    }
    Texture texture = MakeTexture(TextureUnit::Noise, GL_R8, Pixels(NoiseSize), GL_LINEAR, NoiseLevels);
    // Rows of 256 single bytes are a multiple of 4, so they suit OpenGL's default row alignment
    // without padding.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, NoiseSize, NoiseSize, GL_RED, GL_UNSIGNED_BYTE, texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

// In std140 a vec3 followed by another vec3 or a vec4 takes up 16 bytes, hence the fourth
// component.
Vec4 Padded(const Vec3& v) {
    return {v, 0.0f};
}

// The shaders depend on this order: Hazed reads the far end of the view from farSlice.y.
Vec4 Packed(const Slice& slice) {
    return {slice.from, slice.to, slice.depthFrom, slice.depthTo};
}

}  // namespace

Environment::Environment() : noise(MakeNoise()) {}

// The defines precede the declarations because MAX_VEHICLES sizes an array in the block. Switches
// print as 0 or 1, and the half depth as 3000.0, so that GLSL takes it for a float.
std::string Environment::Prelude(const QualityProfile& quality) {
    return fmt::format(
        "#define FINISH {:d}\n#define SCENERY_SHADOWS {:d}\n#define SOFT_SHADOWS {:d}\n"
        "#define MAX_VEHICLES {}\n#define SHADOW_HALF_DEPTH {:.1f}\n{}",
        quality.finish, quality.sceneryShadowSize > 0, quality.softShadows, ShadowLayout::MaxVehicles,
        ShadowLayout::HalfDepth, Declarations);
}

void Environment::Describe(const View& view, Pixels pictureSize, const Sky::Settings& sky,
                           const ShadowLayout& shadows) {
    // The identity in toClip holds the place until Enter. Haze distances below 1 m count as 1,
    // which avoids a division by zero; at 2000 m the rate is 0.0005, which leaves about 37% of a
    // colour at that distance.
    uniforms = {.toClip = Mat4(1.0f),
                .shadows = shadows,
                .eyePosition = Padded(view.Eye().position),
                .eyeRight = Padded(view.Eye().Right()),
                .eyeUp = Padded(view.Eye().Up()),
                .eyeForward = Padded(view.Eye().Forward()),
                .nearSlice = Packed(view.Near()),
                .farSlice = Packed(view.Far()),
                .zenith = ToVec4(sky.zenith),
                .horizon = ToVec4(sky.horizon),
                .towardSun = Padded(NormalizedOrZero(sky.towardSun)),
                .sunlight = ToVec4(sky.sunlight),
                .skylight = ToVec4(sky.skylight),
                .groundlight = ToVec4(sky.groundlight),
                .halfExtent = view.HalfExtent(),
                .hazePerMetre = 1.0f / std::max(sky.hazeDistance, 1.0f),
                .cloudCover = sky.cloudCover01,
                .pixelsPerTangent = view.PixelsPerTangent(pictureSize.y),
                .padding = Vec3(0.0f)};
}

// Uploads the whole block again for a slice, then confines its depths to the slice's own part of
// the depth range.
void Environment::Enter(const View& view, const Slice& slice) {
    uniforms.toClip = view.ToClip(slice);
    Upload<Uniforms>(buffer, {&uniforms, 1}, GL_STREAM_DRAW, GL_UNIFORM_BUFFER);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
    glDepthRangef(slice.depthFrom, slice.depthTo);
}

}  // namespace GravenfoldGames::Host
