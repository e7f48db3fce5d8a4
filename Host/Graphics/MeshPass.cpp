#include "Host/Graphics/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "Host/Graphics/Environment.h"

namespace GravenfoldGames::Host {

namespace {

constexpr std::string_view VertexShader = R"(
// A mesh drawn twice, by programs with and without the vehicles' shadows, lands on the same depths.
invariant gl_Position;

out vec4 inSun;
out vec3 inShade;
out vec3 fromEye;
out vec3 sunPlace;
flat out vec3 facing;
flat out vec2 glossAndGrain;

#if THIN
out float covered;

const float LeastPixels = LEAST_PIXELS;  // across and along a quad
const float MostWidening = 64.0;         // past which it would not show anyway

// As the eye sees it: right, up and ahead, in metres.
vec3 Seen(vec3 v) {
    return vec3(dot(v, eyeRight), dot(v, eyeUp), dot(v, eyeForward));
}

// How many times farther from its middle a quad's pair of sides must be drawn. Each spread is as the picture shows it
// at one point, in pixels: `apart` toward one of those sides, `beside` toward one of the others.
float Widening(vec2 apart, vec2 beside) {
    if (dot(apart, apart) == 0.0) return 1.0;
    float area = abs(apart.x * beside.y - apart.y * beside.x);
    float pixels = 2.0 * (dot(beside, beside) > 0.0 ? area / length(beside) : length(apart));
    return clamp(LeastPixels / pixels, 1.0, MostWidening);
}

// Both widenings at a point, where a and b lead from the quad's middle toward its sides, all as the eye sees them.
vec2 WideningAt(vec3 point, vec3 a, vec3 b) {
    if (point.z < nearSlice.x) return vec2(1.0);  // behind the eye, a picture has no pixels to count
    float scale = pixelsPerTangent / (point.z * point.z);
    vec2 onA = scale * (a.xy * point.z - point.xy * a.z), onB = scale * (b.xy * point.z - point.xy * b.z);
    return vec2(Widening(onA, onB), Widening(onB, onA));
}

// Moves the vertex out with its sides, and tells how much of the widened quad the marking really covers.
float Widened(inout vec3 place) {
    vec3 a = Placed(quadHalfA), b = Placed(quadHalfB);
    vec2 here = WideningAt(Seen(place), Seen(a), Seen(b));
    place += quadCorner.x * (here.x - 1.0) * a + quadCorner.y * (here.y - 1.0) * b;
    return 1.0 / (here.x * here.y);
}
#endif

void main() {
    fromEye = PlacedPosition();
#if THIN
    covered = Widened(fromEye);
#endif
    facing = PlacedNormal();
    if (dot(facing, fromEye) > 0.0) facing = -facing;  // the back of a double-sided face
    sunPlace = mat3(toSunSpace) * fromEye;
    glossAndGrain = vec2(positionAndGloss.w, scaleAndGrain.w);
    gl_Position = toClip * vec4(fromEye, 1.0);

    inSun = color * tint;
    inShade = inSun.rgb;
#if LIT
    // Light adds up as the squares of colours on screen, near enough.
    vec3 ambient = mix(groundlight.rgb, skylight, 0.5 + 0.5 * facing.y);
    inShade *= ambient;
    inSun.rgb *= sqrt(ambient * ambient + sunlight * sunlight * max(dot(facing, towardSun), 0.0));
#endif
}
)";

constexpr std::string_view FragmentShader = R"(
uniform sampler2DShadow vehicleShadows;
uniform sampler2DShadow sceneryShadows;

in vec4 inSun;
in vec3 inShade;
in vec3 fromEye;
in vec3 sunPlace;
flat in vec3 facing;
flat in vec2 glossAndGrain;
out vec4 pixel;
#if THIN
in float covered;
#endif

float Unshadowed(sampler2DShadow map, vec3 place) {
    vec3 probe = vec3(place.xy, min(0.5 + 0.5 * place.z / SHADOW_HALF_DEPTH, 1.0));
#if SOFT_SHADOWS
    vec3 texel = vec3(0.6, -0.6, 0.0) / float(textureSize(map, 0).x);
    return 0.25 * (texture(map, probe + texel.xxz) + texture(map, probe + texel.xyz) +
                   texture(map, probe + texel.yxz) + texture(map, probe + texel.yyz));
#else
    return texture(map, probe);
#endif
}

float FromMiddle(vec2 inSquare) {
    return max(abs(inSquare.x), abs(inSquare.y));
}

float SunPastVehicles() {
    vec2 place = vec2(-1.0);
    for (int i = MAX_VEHICLES - 1; i >= 0; --i) {
        vec2 inSquare = (sunPlace.xy - vehicleSquares[i].xy) * vehicleSquares[i].z;
        if (FromMiddle(inSquare) < 0.99) place = 0.25 * inSquare + 0.25 + 0.5 * vec2(i & 1, i >> 1);
    }
    return place.x < 0.0 ? 1.0 : Unshadowed(vehicleShadows, vec3(place, sunPlace.z));
}

float SunPastScenery() {
    vec2 inSquare = (sunPlace.xy - scenerySquare.xy) * scenerySquare.z;
    float lit = Unshadowed(sceneryShadows, vec3(0.5 * inSquare + 0.5, sunPlace.z + scenerySquare.w));
    return max(lit, smoothstep(0.8, 1.0, FromMiddle(inSquare)));
}

// Two sizes, so that there is something to judge speed by both on the pad and in the circuit. The fine one fades
// before the eye can see it repeat.
float Grain(float metres) {
    vec2 ground = eyePosition.xz + fromEye.xz;
    float fine = texture(noiseMap, ground / 2.9).r - 0.5;
    float coarse = texture(noiseMap, mat2(0.8, 0.6, -0.6, 0.8) * ground / 131.0).r - 0.5;
    return 0.32 * fine / (1.0 + metres / 25.0) + 0.3 * coarse;
}

vec4 Glossed(vec4 surface, vec3 sight, float sun) {
    vec3 mirrored = reflect(sight, facing);
    float grazing = 1.0 + dot(sight, facing);
    float sky = glossAndGrain.x * (0.08 + 0.6 * grazing * grazing * grazing);
    float glint = glossAndGrain.x * 0.7 * sun * pow(max(dot(mirrored, towardSun), 0.0), 60.0);
    vec3 around = mix(groundlight.rgb, ClearSky(mirrored), smoothstep(-0.2, 0.0, mirrored.y));
    return vec4(mix(surface.rgb, around, sky) + sunlight * glint, mix(surface.a, 1.0, 0.5 * (sky + glint)));
}

void main() {
    float metres = length(fromEye);
    float sun = 1.0;
#if LIT
#if VEHICLE_SHADOWS
    sun = SunPastVehicles();
#endif
#if SCENERY_SHADOWS
    sun *= SunPastScenery();
#endif
#endif
    pixel = vec4(mix(inShade, inSun.rgb, sun), inSun.a);
#if GRAIN
    pixel.rgb *= 1.0 + glossAndGrain.y * Grain(metres);
#endif
#if GLOSS
    pixel = Glossed(pixel, fromEye / metres, sun);
#endif
    pixel.rgb = Hazed(pixel.rgb, metres);
#if THIN
    pixel.a *= covered;
#endif
#if !BLENDED
    // What is opaque leaves the picture opaque, whatever its tint, so that only a faded marking can say otherwise.
    pixel.a = 1.0;
#endif
}
)";

/// Across and along a thin marking, so that each column or row that it crosses has a pixel of it.
constexpr float LeastPixels = 1.0f;

/// Of the picture. Where the vehicles' shadows reach over more, drawing what they fall on twice costs more than the
/// lookups that it saves elsewhere.
constexpr float WidestReachDrawnApart = 0.5f;

// What a layer is moved toward the eye by: a share of a pixel's slope, and steps of the depth buffer.
constexpr float LayerSlope = 0.25f;
constexpr float LayerSteps = 4.0f;

/// How far apart the picture shows a quad's pair of sides, in pixels, where `apart` and `beside` are as in the vertex
/// shader's `Widening`; infinite for a quad of no size.
float PixelsAcross(Vec2 apart, Vec2 beside) {
    if (glm::dot(apart, apart) == 0.0f) return std::numeric_limits<float>::infinity();
    const float area = std::abs(apart.x * beside.y - apart.y * beside.x);
    return 2.0f * (glm::dot(beside, beside) > 0.0f ? area / glm::length(beside) : glm::length(apart));
}

/// Whether the vertex shader would widen a quad at this point, all as the eye sees it, as its `WideningAt` does.
bool WidenedAt(const Vec3& point, const Vec3& a, const Vec3& b, float nearest, float pixelsPerTangent) {
    if (point.z < nearest) return false;
    const float scale = pixelsPerTangent / (point.z * point.z);
    const Vec2 onA = scale * (Vec2(a) * point.z - Vec2(point) * a.z);
    const Vec2 onB = scale * (Vec2(b) * point.z - Vec2(point) * b.z);
    return PixelsAcross(onA, onB) < LeastPixels || PixelsAcross(onB, onA) < LeastPixels;
}

}  // namespace

void MeshPass::SortThinMarkings(MeshQueue& queue, const View& view, Pixels pictureSize) {
    const float pixelsPerTangent = view.PixelsPerTangent(pictureSize.y);
    const glm::mat3 toEye = glm::transpose(glm::mat3_cast(view.Eye().rotation));
    const MeshQueue::Item* placing = nullptr;
    glm::mat3 turnedAndScaled{1.0f};
    float stretch = 1.0f;
    queue.Split([&](const MeshQueue::Item& item, const MeshQueue::Quad& quad) {
        if (placing != &item) {
            placing = &item;
            const MeshQueue::Record& record = item.record;
            const Vec3 scale(record.scaleAndGrain);
            const Quat rotation(record.rotation.w, record.rotation.x, record.rotation.y, record.rotation.z);
            turnedAndScaled = glm::mat3_cast(rotation);
            for (int axis = 0; axis < 3; ++axis) turnedAndScaled[axis] *= scale[axis];
            stretch = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        }
        const Bounds bounds{Vec3(item.record.positionAndGloss) + turnedAndScaled * quad.middle, stretch * quad.radius};
        // A quad that needs no widening is drawn as it is with what is opaque, which hides what lies beneath it; one
        // that does is drawn whole, widened and faded, over all that. Its farthest corner, the narrowest on the
        // picture, decides. Widened, it may reach far from where it lies, so it is drawn wherever it is.
        bool faded = false;
        if (quality.thinMarkings) {
            const Vec3 a = toEye * (turnedAndScaled * quad.halfA), b = toEye * (turnedAndScaled * quad.halfB);
            const Vec3 farthest = toEye * bounds.center + glm::sign(a.z) * a + glm::sign(b.z) * b;
            faded = WidenedAt(farthest, a, b, view.Near().from, pixelsPerTangent);
        }
        return MeshQueue::QuadPlace{
            .near = view.Sees(bounds, view.Near()), .unfaded = !faded && view.Sees(bounds, view.Far()), .faded = faded};
    });
}

void MeshPass::DrawOpaque(DrawCalls& calls, MeshQueue& queue, const View& view, const Slice& slice,
                          const VehicleShadowReach& vehicleShadows) {
    const Part thinPart = &slice == &view.Near() ? Part::Near : Part::Unfaded;
    const auto seen = [&](const MeshQueue::Item& item) {
        return !item.Look().translucent && view.Sees(item.bounds, slice);
    };
    if (vehicleShadows.IsEmpty() || vehicleShadows.ShareOfPicture() > WidestReachDrawnApart) {
        Draw(calls, queue, seen, thinPart, !vehicleShadows.IsEmpty());
        return;
    }

    // First what the shadows may fall on, within their rectangle. Then everything without them: where it lands on a
    // depth already drawn, it is that very thing again, and the test of depth keeps it from being shaded twice.
    const Pixels size = vehicleShadows.high - vehicleShadows.low;
    glEnable(GL_SCISSOR_TEST);
    glScissor(vehicleShadows.low.x, vehicleShadows.low.y, size.x, size.y);
    Draw(
        calls, queue, [&](const MeshQueue::Item& item) { return seen(item) && vehicleShadows.MayFallOn(item.bounds); },
        thinPart, true);
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LESS);
    Draw(calls, queue, seen, thinPart, false);
    glDepthFunc(GL_LEQUAL);
}

void MeshPass::DrawTranslucent(DrawCalls& calls, MeshQueue& queue, const View& view, const Slice& slice) {
    const bool thinFaded = quality.thinMarkings && &slice != &view.Near();
    const auto seen = [&](const MeshQueue::Item& item) {
        return (item.Look().translucent || (item.Look().thin && thinFaded)) && view.Sees(item.bounds, slice);
    };
    Draw(calls, queue, seen, Part::Faded, true, true);
}

template <class Choice>
void MeshPass::Draw(DrawCalls& calls, MeshQueue& queue, Choice chosen, Part thinPart, bool vehicleShadows,
                    bool blended) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    const auto prepare = [this, thinPart, vehicleShadows, blended](const MeshInstance::Settings& look) {
        ProgramFor(look, vehicleShadows, look.thin && thinPart == Part::Faded, blended).Use();
        // The picture stays opaque, but where it smooths its edges afterwards, a faded marking leaves its opacity
        // behind to say that it is smooth already: smoothing would blur a line a pixel wide into the ground. Nothing
        // else leaves a mark: what is blended keeps the picture's opacity, and what is not writes it whole.
        const bool marksFading = look.thin && quality.smoothEdges;
        if (blended) {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, marksFading ? GL_SRC_ALPHA : GL_ONE);
        }
        (look.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
        glPolygonOffset(-LayerSlope * static_cast<float>(look.layer), -LayerSteps * static_cast<float>(look.layer));
    };
    queue.Draw(calls, chosen, prepare, thinPart);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
}

const Program& MeshPass::ProgramFor(const MeshInstance::Settings& look, bool vehicleShadows, bool widened,
                                    bool blended) {
    const bool lit = !look.unlit;
    const bool gloss = quality.finish && look.gloss01 > 0.0f;
    const bool grain = quality.finish && look.grain01 > 0.0f;

    std::optional<Program>& program =
        programs[lit + 2u * gloss + 4u * grain + 8u * vehicleShadows + 16u * widened + 32u * blended];
    if (!program) {
        program.emplace(fmt::format("#define LIT {:d}\n#define GLOSS {:d}\n#define GRAIN {:d}\n"
                                    "#define VEHICLE_SHADOWS {:d}\n#define THIN {:d}\n#define BLENDED {:d}\n"
                                    "#define LEAST_PIXELS {:.1f}\n{}",
                                    lit, gloss, grain, vehicleShadows, widened, blended, LeastPixels,
                                    Environment::Prelude(quality)),
                        fmt::format("{}{}", MeshQueue::VertexInputs, VertexShader), FragmentShader);
    }
    return *program;
}

}  // namespace GravenfoldGames::Host
