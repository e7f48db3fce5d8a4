#include "Host/Graphics/ShadowPass.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace GravenfoldGames::Host {

namespace {

using Shadow = MeshInstance::Shadow;

constexpr std::string_view VertexShader = R"(
uniform mat4 toSunSpace;
uniform vec4 square;  // its middle, 1 / its half width, 1 / its half depth

void main() {
    vec3 place = mat3(toSunSpace) * PlacedPosition();
    gl_Position = vec4((place.xy - square.xy) * square.z, place.z * square.w, 1.0);
}
)";

constexpr float VehicleMargin = 1.05f;  ///< keeps the rim of a quarter empty
constexpr float SceneryAhead = 0.6f;    ///< of the reach, from the eye to the middle of the map
constexpr float SceneryLag = 0.1f;      ///< of the reach, that the map may fall behind the view before it is redrawn

// Casters are pushed away from the sun, or a lit face would shadow itself: texels of slope, and steps of depth.
constexpr float BiasSlope = 2.5f;
constexpr float BiasSteps = 40.0f;

/// A square that nothing falls into.
constexpr Vec4 Nowhere{1e9f, 1e9f, 1.0f, 0.0f};

bool Casts(const MeshQueue::Item& item, Shadow kind) {
    return item.Look().shadow == kind && !item.Look().translucent;
}

const SceneObject& RootOf(const SceneObject& object) {
    return object.Parent() ? RootOf(*object.Parent()) : object;
}

}  // namespace

bool ShadowPass::Caster::operator==(const Caster& other) const {
    return instance == other.instance && mesh == other.mesh && pose.position == other.pose.position &&
           pose.rotation == other.pose.rotation && pose.scale == other.pose.scale;
}

ShadowPass::Map::Map(TextureUnit unit, int size)
    : depth(MakeTexture(unit, GL_DEPTH_COMPONENT24, Pixels(std::max(size, 1)), GL_LINEAR)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowPass::Map::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
}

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

        const Vec2 middle = AcrossSunlight(item.bounds.center);
        const Vehicle part{&RootOf(item.instance->Object()), item.distance, middle - item.bounds.radius,
                           middle + item.bounds.radius};
        if (const auto whole = std::ranges::find(vehicles, part.root, &Vehicle::root); whole != vehicles.end()) {
            *whole = {part.root, std::min(whole->distance, part.distance), glm::min(whole->low, part.low),
                      glm::max(whole->high, part.high)};
        } else {
            vehicles.push_back(part);
        }
    }
    std::ranges::sort(vehicles, {}, &Vehicle::distance);
}

void ShadowPass::DrawVehicles(DrawCalls& calls, MeshQueue& queue, const View& view) {
    const int size = quality.vehicleShadowSize;
    vehicleMap.Begin();
    layout.vehicles.fill(Nowhere);
    for (int i = 0; i < std::min<int>(ShadowLayout::MaxVehicles, static_cast<int>(vehicles.size())); ++i) {
        const Vec2 half = 0.5f * (vehicles[i].high - vehicles[i].low);
        const float halfWidth = std::floor(VehicleMargin * std::max(half.x, half.y)) + 1.0f;  // whole, so it is steady
        layout.vehicles[i] = SquareAround(vehicles[i].low + half, halfWidth, size, view);

        glViewport(i % 2 * size, i / 2 * size, size, size);
        DrawCasters(calls, queue, Shadow::Vehicle, layout.vehicles[i]);
    }
}

void ShadowPass::DrawScenery(DrawCalls& calls, MeshQueue& queue, const View& view, const Vec3& towardSun) {
    const Vec4 wanted = SceneryMapWanted(queue, view);
    ListSceneryCasters(queue);
    if (!drawnScenery || !SceneryMapServes(wanted, towardSun, view)) {
        sceneryMap.Begin();
        glViewport(0, 0, quality.sceneryShadowSize, quality.sceneryShadowSize);
        DrawCasters(calls, queue, Shadow::Scenery, wanted);

        if (!drawnScenery) drawnScenery.emplace();
        drawnScenery->eye = view.Eye().position;
        drawnScenery->towardSun = towardSun;
        drawnScenery->square = wanted;
        std::swap(drawnScenery->casters, sceneryCasters);
    }
    layout.scenery = SceneryMapFrom(view.Eye().position);
}

Vec4 ShadowPass::SceneryMapWanted(const MeshQueue& queue, const View& view) const {
    // Shadows lie on the ground, however high the eye is. The lowest caster stands on it.
    Vec3 middle = view.Eye().Forward() * SceneryAhead * quality.sceneryReach;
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
    const Vec2 lag = glm::abs(Vec2(wanted) - Vec2(SceneryMapFrom(view.Eye().position)));
    return towardSun == drawnScenery->towardSun && sceneryCasters == drawnScenery->casters &&
           std::max(lag.x, lag.y) <= SceneryLag * quality.sceneryReach;
}

Vec4 ShadowPass::SceneryMapFrom(const Vec3& eye) const {
    const Vec3 moved(layout.toSunSpace * Vec4(eye - drawnScenery->eye, 0.0f));
    return {Vec2(drawnScenery->square) - Vec2(moved), drawnScenery->square.z, moved.z};
}

Vec2 ShadowPass::AcrossSunlight(const Vec3& point) const {
    return Vec2(layout.toSunSpace * Vec4(point, 1.0f));
}

Vec4 ShadowPass::SquareAround(Vec2 middle, float halfWidth, int texels, const View& view) const {
    // Texels keep their places in the world. If they moved with the eye, the edges of shadows would crawl.
    const float texel = 2.0f * halfWidth / static_cast<float>(texels);
    const Vec2 eye = AcrossSunlight(view.Eye().position);
    return {glm::round((middle + eye) / texel) * texel - eye, 1.0f / halfWidth, 0.0f};
}

void ShadowPass::DrawCasters(DrawCalls& calls, MeshQueue& queue, Shadow kind, const Vec4& square) const {
    const auto chosen = [&](const MeshQueue::Item& item) {
        if (!Casts(item, kind)) return false;
        const Vec2 apart = glm::abs(AcrossSunlight(item.bounds.center) - Vec2(square));
        return std::max(apart.x, apart.y) < 1.0f / square.z + item.bounds.radius;
    };
    glUniform4f(program.Uniform("square"), square.x, square.y, square.z, 1.0f / ShadowLayout::HalfDepth);
    queue.Draw(calls, chosen, [](const MeshInstance::Settings&) {});
}

}  // namespace GravenfoldGames::Host
