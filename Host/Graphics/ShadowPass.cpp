/*
 * Draws two depth maps as the sun sees them: one with a quarter for each of the nearest vehicles,
 * drawn every frame, and one for scenery, kept until its casters, the sun or the view have changed
 * enough. Places are relative to the eye and turned into a space whose z runs away from the sun. A
 * square there holds its middle and 1 / its half width. Draw fills the layout, and ReachOfVehicles
 * reads it together with the list of vehicles, so it must come after Draw in the same frame.
 */
#include "Host/Graphics/ShadowPass.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace GravenfoldGames::Host {

namespace {

using Shadow = MeshInstance::Shadow;

// The sun's rays are parallel, so w stays 1. The eye's own depth falls in the middle of the range,
// with room for half the depth on either side.
constexpr std::string_view VertexShader = R"(
uniform mat4 toSunSpace;
uniform vec4 square;  // its middle, 1 / its half width, 1 / its half depth

void main() {
    vec3 place = mat3(toSunSpace) * PlacedPosition();
    gl_Position = vec4((place.xy - square.xy) * square.z, place.z * square.w, 1.0);
}
)";

constexpr float VehicleMargin = 1.05f;  ///< keeps the rim of a quarter empty
// With a reach of 160 m, the middle lies up to 96 m ahead and may lag by 16 m.
constexpr float SceneryAhead = 0.6f;    ///< of the reach, from the eye to the middle of the map
constexpr float SceneryLag = 0.1f;      ///< of the reach, that the map may fall behind the view before it is redrawn

// Casters are pushed away from the sun, or a lit face would shadow itself: texels of slope, and steps of depth.
constexpr float BiasSlope = 2.5f;
constexpr float BiasSteps = 40.0f;

/// A square that nothing falls into.
constexpr Vec4 Nowhere{1e9f, 1e9f, 1.0f, 0.0f};

/// The sun must stand this high, in sines of its elevation, for a shadow to end in the picture.
constexpr float LeastSunHeight = 0.05f;
/// Pixels around the rectangle that shadows can fall into, for the rounding of corners.
constexpr float ReachMargin = 2.0f;

/// Whether a ball, across the sunlight from its middle, meets a square.
bool Meets(const Vec2& middle, float radius, const Vec4& square) {
    // With a half width of 5 and a radius of 2, a middle 6 away along one axis still meets the
    // square. Near a corner this accepts a little too much, which costs a draw but loses no
    // shadow.
    const Vec2 apart = glm::abs(middle - Vec2(square));
    return std::max(apart.x, apart.y) < 1.0f / square.z + radius;
}

bool Casts(const MeshQueue::Item& item, Shadow kind) {
    return item.Look().shadow == kind && !item.Look().translucent;
}

// Parts of one vehicle are told to belong together by their topmost object.
const SceneObject& RootOf(const SceneObject& object) {
    return object.Parent() ? RootOf(*object.Parent()) : object;
}

}  // namespace

float VehicleShadowReach::ShareOfPicture() const {
    if (IsEmpty()) return 0.0f;
    const Vec2 size(high - low);
    return size.x * size.y / (static_cast<float>(picture.x) * static_cast<float>(picture.y));
}

// Depth along the light is ignored, so a thing between the sun and the vehicle counts as well.
// Unused squares lie too far off to be met.
bool VehicleShadowReach::MayFallOn(const Bounds& bounds) const {
    const Vec2 middle(toSunSpace * Vec4(bounds.center, 1.0f));
    return std::ranges::any_of(squares, [&](const Vec4& square) { return Meets(middle, bounds.radius, square); });
}

// Compares exactly, so that the slightest move of a caster has the scenery map redrawn.
bool ShadowPass::Caster::operator==(const Caster& other) const {
    return instance == other.instance && mesh == other.mesh && pose.position == other.pose.position &&
           pose.rotation == other.pose.rotation && pose.scale == other.pose.scale;
}

// A level without scenery shadows has size 0, but still gets a texture of one texel.
ShadowPass::Map::Map(TextureUnit unit, int size)
    : depth(MakeTexture(unit, GL_DEPTH_COMPONENT24, Pixels(std::max(size, 1)), GL_LINEAR)) {
    // Makes lookups return the result of a comparison, as `sampler2DShadow` needs. It acts on the
    // bound texture, so `MakeTexture` has to leave its own bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowPass::Map::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// The vehicle map is two quarters wide and high. Only depth is written, so the fragment shader is
// empty.
ShadowPass::ShadowPass(const QualityProfile& profile)
    : quality(profile),
      program("", fmt::format("{}{}", MeshQueue::VertexInputs, VertexShader), "void main() {}"),
      vehicleMap(TextureUnit::VehicleShadows, 2 * quality.vehicleShadowSize),
      sceneryMap(TextureUnit::SceneryShadows, quality.sceneryShadowSize) {}

ShadowLayout ShadowPass::Draw(DrawCalls& calls, MeshQueue& queue, const View& view, const Vec3& towardSun) {
    layout.toSunSpace = ToSunSpace(towardSun);
    program.Use();
    glUniformMatrix4fv(program.Uniform("toSunSpace"), 1, GL_FALSE, glm::value_ptr(layout.toSunSpace));
    glDepthRangef(0.0f, 1.0f);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(BiasSlope, BiasSteps);

    // Has to come first: the order of this list decides which vehicles get a quarter.
    FindVehicles(queue);
    DrawVehicles(calls, queue, view);
    if (quality.sceneryShadowSize > 0) DrawScenery(calls, queue, view, towardSun);

    glDisable(GL_POLYGON_OFFSET_FILL);
    return layout;
}

void ShadowPass::FindVehicles(const MeshQueue& queue) {
    vehicles.clear();
    for (const MeshQueue::Item& item : queue.Items()) {
        if (!Casts(item, Shadow::Vehicle)) continue;

        // Each part's ball becomes a box across the sunlight, and boxes with the same root are
        // merged: -2..1 and 0..3 become -2..3. `top` is the smallest z, the point nearest the sun.
        const Vec3 middle = InSunSpace(item.bounds.center);
        const float radius = item.bounds.radius;
        const Vehicle part{&RootOf(item.instance->Object()), item.distance, Vec2(middle) - radius,
                           Vec2(middle) + radius, middle.z - radius};
        if (const auto whole = std::ranges::find(vehicles, part.root, &Vehicle::root); whole != vehicles.end()) {
            *whole = {part.root, std::min(whole->distance, part.distance), glm::min(whole->low, part.low),
                      glm::max(whole->high, part.high), std::min(whole->top, part.top)};
        } else {
            vehicles.push_back(part);
        }
    }
    // Nearest first, since only the first `MaxVehicles` are given a shadow here.
    std::ranges::sort(vehicles, {}, &Vehicle::distance);
}

void ShadowPass::DrawVehicles(DrawCalls& calls, MeshQueue& queue, const View& view) {
    const int size = quality.vehicleShadowSize;
    // Clears all quarters at once, as clearing ignores the viewport. The squares are reset too, so
    // that none is left from a vehicle that is gone.
    vehicleMap.Begin();
    layout.vehicles.fill(Nowhere);
    for (int i = 0; i < std::min<int>(ShadowLayout::MaxVehicles, static_cast<int>(vehicles.size())); ++i) {
        const Vec2 half = 0.5f * (vehicles[i].high - vehicles[i].low);
        // A half size of 4.9 gives 5.145 and then 6, and small changes in the bounds mostly leave
        // it there. It is at least 1, so its inverse is finite.
        const float halfWidth = std::floor(VehicleMargin * std::max(half.x, half.y)) + 1.0f;  // whole, so it is steady
        layout.vehicles[i] = SquareAround(vehicles[i].low + half, halfWidth, size, view);

        // Vehicles 0 and 1 fill the lower row from the left, 2 and 3 the upper one.
        glViewport(i % 2 * size, i / 2 * size, size, size);
        DrawCasters(calls, queue, Shadow::Vehicle, layout.vehicles[i]);
    }
}

// Finds the rectangle of the picture that vehicle shadows can reach, by sweeping each square from
// the vehicle's top down to the lowest receiver and outlining the result on screen.
VehicleShadowReach ShadowPass::ReachOfVehicles(const MeshQueue& queue, const View& view, Pixels picture) const {
    VehicleShadowReach reach{.toSunSpace = layout.toSunSpace, .squares = layout.vehicles, .picture = picture};
    // A shadow runs away from the sun until it meets the lowest of what it may fall on.
    float floor = std::numeric_limits<float>::infinity();
    for (const MeshQueue::Item& item : queue.Items()) {
        if (!item.Look().translucent && reach.MayFallOn(item.bounds)) floor = std::min(floor, item.lowest);
    }
    // Nothing can receive a shadow, so no rectangle is worked out.
    if (!std::isfinite(floor)) return reach;

    // The transpose of a rotation is its inverse. Its third column is the direction of the
    // sunlight, so `-awayFromSun.y` is the sine of the sun's elevation.
    const glm::mat3 fromSunSpace = glm::transpose(glm::mat3(layout.toSunSpace));
    const Vec3 awayFromSun = fromSunSpace[2];
    // Shadows of a low sun grow without bound and the division below would blow up, so the far
    // corner is set to the picture's.
    if (-awayFromSun.y < LeastSunHeight) {
        reach.high = picture;
        return reach;
    }

    // A finite floor means that some square was met, so there is at least one vehicle and these
    // limits get replaced.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(-std::numeric_limits<float>::max());
    for (int i = 0; i < std::min<int>(ShadowLayout::MaxVehicles, static_cast<int>(vehicles.size())); ++i) {
        const Vec4& square = layout.vehicles[i];
        std::array<Vec3, 8> corners;
        for (int j = 0; j < 4; ++j) {
            const Vec2 across = Vec2(square) + Vec2(j & 1 ? 1.0f : -1.0f, j & 2 ? 1.0f : -1.0f) / square.z;
            corners[j] = fromSunSpace * Vec3(across, vehicles[i].top);
            // A corner 3 m above the floor under a sun of sine 0.5 travels 6 m. One already below
            // the floor stays where it is.
            corners[j + 4] = corners[j] + awayFromSun * (std::max(corners[j].y - floor, 0.0f) / -awayFromSun.y);
        }
        const auto [lowest, highest] = view.Outline(corners);
        low = glm::min(low, lowest);
        high = glm::max(high, highest);
    }
    const Vec2 size(picture);
    // Maps -1..1 to pixels: -0.5 in a picture 1000 wide gives 250, then 248 with the margin.
    reach.low = PixelsOf(glm::clamp(glm::floor((0.5f * low + 0.5f) * size) - ReachMargin, Vec2(0.0f), size));
    reach.high = PixelsOf(glm::clamp(glm::ceil((0.5f * high + 0.5f) * size) + ReachMargin, Vec2(0.0f), size));
    return reach;
}

void ShadowPass::DrawScenery(DrawCalls& calls, MeshQueue& queue, const View& view, const Vec3& towardSun) {
    const Vec4 wanted = SceneryMapWanted(queue, view);
    ListSceneryCasters(queue);
    // The list of casters must be fresh by now, as it is compared with the one drawn. The first
    // test guards the empty `drawnScenery` in the second.
    if (!drawnScenery || !SceneryMapServes(wanted, towardSun, view)) {
        sceneryMap.Begin();
        glViewport(0, 0, quality.sceneryShadowSize, quality.sceneryShadowSize);
        DrawCasters(calls, queue, Shadow::Scenery, wanted);

        if (!drawnScenery) drawnScenery.emplace();
        drawnScenery->eye = view.Eye().position;
        drawnScenery->towardSun = towardSun;
        drawnScenery->square = wanted;
        // Swapping saves a copy and keeps both buffers in use; the list left behind is cleared
        // next frame.
        std::swap(drawnScenery->casters, sceneryCasters);
    }
    // Needed even when the map is kept, because the eye has moved since it was drawn.
    layout.scenery = SceneryMapFrom(view.Eye().position);
}

Vec4 ShadowPass::SceneryMapWanted(const MeshQueue& queue, const View& view) const {
    // Shadows lie on the ground, however high the eye is. The lowest caster stands on it.
    Vec3 middle = view.Eye().Forward() * SceneryAhead * quality.sceneryReach;
    // Height 0 is the eye's own, so looking up or down does not lift or sink the map.
    middle.y = 0.0f;
    for (const MeshQueue::Item& item : queue.Items()) {
        if (Casts(item, Shadow::Scenery)) middle.y = std::min(middle.y, item.bounds.center.y);
    }
    return SquareAround(AcrossSunlight(middle), quality.sceneryReach, quality.sceneryShadowSize, view);
}

void ShadowPass::ListSceneryCasters(const MeshQueue& queue) {
    sceneryCasters.clear();
    for (const MeshQueue::Item& item : queue.Items()) {
        if (Casts(item, Shadow::Scenery)) {
            sceneryCasters.push_back({item.instance, item.Look().mesh, item.instance->Object().WorldTransform()});
        }
    }
    // The queue's order changes with the eye.
    std::ranges::sort(sceneryCasters, {}, &Caster::instance);
}

bool ShadowPass::SceneryMapServes(const Vec4& wanted, const Vec3& towardSun, const View& view) const {
    // Compares where the map should be with where the old one now lies, both seen from the present
    // eye.
    const Vec2 lag = glm::abs(Vec2(wanted) - Vec2(SceneryMapFrom(view.Eye().position)));
    return towardSun == drawnScenery->towardSun && sceneryCasters == drawnScenery->casters &&
           std::max(lag.x, lag.y) <= SceneryLag * quality.sceneryReach;
}

Vec4 ShadowPass::SceneryMapFrom(const Vec3& eye) const {
    // When the eye moves 3 m along an axis, a middle at 10 is now at 7. The move in depth goes
    // into the last component, since the stored depths still count from the old eye.
    const Vec3 moved(layout.toSunSpace * Vec4(eye - drawnScenery->eye, 0.0f));
    return {Vec2(drawnScenery->square) - Vec2(moved), drawnScenery->square.z, moved.z};
}

Vec3 ShadowPass::InSunSpace(const Vec3& point) const {
    return Vec3(layout.toSunSpace * Vec4(point, 1.0f));
}

Vec2 ShadowPass::AcrossSunlight(const Vec3& point) const {
    return Vec2(InSunSpace(point));
}

Vec4 ShadowPass::SquareAround(Vec2 middle, float halfWidth, int texels, const View& view) const {
    // Texels keep their places in the world. If they moved with the eye, the edges of shadows would crawl.
    const float texel = 2.0f * halfWidth / static_cast<float>(texels);
    const Vec2 eye = AcrossSunlight(view.Eye().position);
    // Adding the eye gives a place fixed in the world, which is rounded to whole texels and made
    // relative again. For a half width of 4 and 512 texels the step is 1/64 m.
    return {glm::round((middle + eye) / texel) * texel - eye, 1.0f / halfWidth, 0.0f};
}

void ShadowPass::DrawCasters(DrawCalls& calls, MeshQueue& queue, Shadow kind, const Vec4& square) const {
    const auto chosen = [&](const MeshQueue::Item& item) {
        return Casts(item, kind) && Meets(AcrossSunlight(item.bounds.center), item.bounds.radius, square);
    };
    // The shader's last component is 1 / half the depth, unlike that of the layout's squares. The
    // program must be current here, which `Draw` sees to.
    glUniform4f(program.Uniform("square"), square.x, square.y, square.z, 1.0f / ShadowLayout::HalfDepth);
    queue.Draw(calls, chosen, [](const MeshInstance::Settings&) {});
}

}  // namespace GravenfoldGames::Host
