#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace GravenfoldGames::Host {

/// Whole points on a display, from its top left.
struct PointRect {
    glm::ivec2 position{0}, size{0};

    bool operator==(const PointRect&) const = default;
};

/// What the window manager draws around a window, in points.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

/// The largest size of the given shape that fits in the room, in whole points and never less than one. A shape that
/// fits already keeps its size.
inline glm::ivec2 LargestOfShapeWithin(glm::ivec2 shape, glm::ivec2 room) {
    shape = glm::max(shape, 1);
    room = glm::max(room, 1);
    if (shape.x <= room.x && shape.y <= room.y) return shape;

    // Crossed products in whole numbers find the side that limits, and floor the other, without a rounding error that
    // could take it one point past the room.
    const auto heightAtFullWidth = static_cast<int>(std::int64_t{room.x} * shape.y / shape.x);
    if (heightAtFullWidth <= room.y) return {room.x, std::max(heightAtFullWidth, 1)};
    const auto widthAtFullHeight = static_cast<int>(std::int64_t{room.y} * shape.x / shape.y);
    return {std::max(widthAtFullHeight, 1), room.y};
}

/// Where a window asked for at a size shows what it draws, so that it lies whole, frame and all, in the free part of
/// its display, centred there: at that size where it fits, and otherwise at the largest of the same shape that does.
inline PointRect WhereAWindowOpens(glm::ivec2 asked, const PointRect& free, const WindowFrame& frame) {
    const glm::ivec2 room = free.size - glm::ivec2(frame.left + frame.right, frame.top + frame.bottom);
    const glm::ivec2 size = LargestOfShapeWithin(asked, room);
    return {free.position + glm::ivec2(frame.left, frame.top) + (room - size) / 2, size};
}

}  // namespace GravenfoldGames::Host
