#include "Platform/Physics/Internal/Shape.h"

namespace GravenfoldGames::Detail {

std::optional<btScalar> Shape::RayDistance(const btVector3& origin, const btVector3& direction, btScalar length) const {
    const btVector3 start = (origin - world.getOrigin()) * world.getBasis();
    // Strictly between the two faces of every axis, the ray starts inside, and would enter the box behind its start
    // whichever way it runs. From a face, it may enter at once.
    const btVector3 offset = start.absolute();
    const bool inside = offset.x() < halfExtents.x() && offset.y() < halfExtents.y() && offset.z() < halfExtents.z();
    if (inside) return std::nullopt;
    const btVector3 heading = direction * world.getBasis();

    // The ray is inside the box where it is between the two faces of every axis.
    btScalar enters = -BT_LARGE_FLOAT;
    btScalar leaves = length;
    for (int axis = 0; axis < 3; ++axis) {
        if (heading[axis] == 0) {
            if (std::abs(start[axis]) > halfExtents[axis]) return std::nullopt;
            continue;
        }
        const btScalar farFace = std::copysign(halfExtents[axis], heading[axis]);
        enters = std::max(enters, (-farFace - start[axis]) / heading[axis]);
        leaves = std::min(leaves, (farFace - start[axis]) / heading[axis]);
    }
    return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<btScalar> Shape::SphereDistance(const btVector3& origin, const btVector3& direction, btScalar length,
                                              btScalar radius) const {
    constexpr int MaxRefinements = 32;
    constexpr btScalar TouchingWithin = 1e-7;  // m

    const btVector3 start = (origin - world.getOrigin()) * world.getBasis();
    const btVector3 heading = direction * world.getBasis();

    // Newton's method on the gap. The distance to a box is convex along a line, so no step can pass the first touch,
    // and once the gap stops closing it never will again.
    btScalar travelled = 0;
    for (int i = 0; i < MaxRefinements; ++i) {
        const btVector3 centre = start + heading * travelled;
        btVector3 nearest = centre;
        nearest.setMax(-halfExtents);
        nearest.setMin(halfExtents);

        const btVector3 toBox = nearest - centre;
        const btScalar distance = toBox.length();
        if (distance - radius <= TouchingWithin) break;

        const btScalar closingRate = heading.dot(toBox) / distance;
        if (!(closingRate > 0)) return std::nullopt;
        travelled += (distance - radius) / closingRate;
        if (travelled > length) return std::nullopt;
    }
    return travelled;
}

}  // namespace GravenfoldGames::Detail
