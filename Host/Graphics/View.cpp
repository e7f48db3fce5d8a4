/*
 * Turns a camera into a view volume measured from the eye and tests points and balls against it.
 * The constructor copies the camera's transform and derives from it the two depth slices and the
 * normals of the four sides; the other methods only read these, so a View does not follow a camera
 * that moves later. Points passed in must be relative to the eye, yet along the world's axes.
 */
#include "Host/Graphics/View.h"

#include <algorithm>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace GravenfoldGames::Host {

namespace {

constexpr float SliceDistance = 7.0f;    ///< m; with 24 bits, depth then resolves 15 cm at 4 km
constexpr float SliceOverlap = 1.0002f;  ///< against a crack along the cut
constexpr float NearDepthShare = 0.0625f;

}  // namespace

View::View(const Camera& camera, float aspect) : eye(camera.Object().WorldTransform()), forward(eye.Forward()) {
    halfExtent = Vec2(aspect, 1.0f) * std::tan(0.5f * DegToRad * Clamp(camera.FieldOfView(), 1.0f, 179.0f));

    // The cut falls strictly between near and far while near < far, so neither slice is empty.
    // With near 0.1 and far 4000 it is 7; with far 10 it is the midpoint, 5.05.
    const float cut = std::min(std::max(SliceDistance, 2.0f * camera.NearDistance()),
                               0.5f * (camera.NearDistance() + camera.FarDistance()));
    near = {camera.NearDistance(), cut * SliceOverlap, 0.0f, NearDepthShare};
    far = {cut, camera.FarDistance(), NearDepthShare, 1.0f};

    // A point on the right edge, forward + right * halfExtent.x, gives a dot product of 0 with
    // this normal, and one further out a positive one. The sides pass through the eye, so no
    // offset is needed.
    const auto side = [this](const Vec3& toward, float extent) { return glm::normalize(toward - forward * extent); };
    outward = {side(eye.Right(), halfExtent.x), side(-eye.Right(), halfExtent.x), side(eye.Up(), halfExtent.y),
               side(-eye.Up(), halfExtent.y)};
}

Mat4 View::ToClip(const Slice& slice) const {
    const Vec2 corner = halfExtent * slice.from;
    const Mat4 projection = glm::frustumLH_NO(-corner.x, corner.x, -corner.y, corner.y, slice.from, slice.to);
    // Only the rotation is undone: positions already count from the eye, and moving them would
    // subtract it twice.
    return projection * glm::mat4_cast(Inverse(eye.rotation));
}

bool View::Sees(const Bounds& bounds, const Slice& slice) const {
    const float ahead = DistanceAhead(bounds.center);
    const auto beyond = [&bounds](const Vec3& normal) { return glm::dot(bounds.center, normal) > bounds.radius; };
    return ahead + bounds.radius > slice.from && ahead - bounds.radius < slice.to &&
           std::ranges::none_of(outward, beyond);
}

std::pair<Vec2, Vec2> View::Outline(std::span<const Vec3> hull) const {
    std::pair<Vec2, Vec2> outline{Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max())};
    const auto include = [&](const Vec3& point) {
        const float ahead = std::max(DistanceAhead(point), near.from);
        const Vec2 place = Vec2(glm::dot(point, eye.Right()), glm::dot(point, eye.Up())) / (ahead * halfExtent);
        outline = {glm::min(outline.first, place), glm::max(outline.second, place)};
    };
    // The hull is cut where it comes nearer than the view sees. The cut's corners lie on lines between the points.
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const float a = DistanceAhead(hull[i]) - near.from;
        if (a >= 0.0f) include(hull[i]);
        for (std::size_t j = i + 1; j < hull.size(); ++j) {
            const float b = DistanceAhead(hull[j]) - near.from;
            // With a = -1 and b = 3 the share is 0.25, which lands exactly on the near distance.
            // The signs differ here, so a - b cannot be zero.
            if ((a < 0.0f) != (b < 0.0f)) include(glm::mix(hull[i], hull[j], a / (a - b)));
        }
    }
    return outline;
}

Mat4 ToSunSpace(const Vec3& towardSun) {
    return glm::mat4_cast(Inverse(LookRotation(-towardSun)));
}

}  // namespace GravenfoldGames::Host
