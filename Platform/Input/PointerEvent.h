#pragma once

#include <cstdint>

#include "Platform/Base/Math.h"

namespace GravenfoldGames {

/// Tells one mouse or finger from all the others.
struct PointerId {
    std::uint32_t device = 0;
    std::int64_t finger = 0;  ///< 0 for a mouse

    bool operator==(const PointerId&) const = default;
};

enum class PointerPhase {
    Press,    ///< a finger lands, or the left mouse button goes down
    Move,     ///< a mouse also moves while it is not pressed
    Release,  ///< a finger is gone after this; a mouse still hovers
    Cancel,   ///< the pointer went with its device or with the focus: it neither clicks nor hovers
};

/// A pointer that is pressed or released away from where it last was moves there first.
struct PointerEvent {
    PointerId pointer{};
    PointerPhase phase = PointerPhase::Move;
    Vec2 position{0.0f};  ///< pixels from the bottom left of the screen
    bool isMouse = false;
};

}  // namespace GravenfoldGames
