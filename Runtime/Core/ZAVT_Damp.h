#pragma once

#include "Platform/Base/Rotation.h"

namespace GravenfoldGames::ZAVT::ZAVT_Damp {

/// Eases a number, a vector or a rotation toward its target at `rate` (1/s), equally far however time is cut into
/// steps. A rate of 0 or less jumps to the target, even when no time has passed.
template <class T>
T ExpStep(const T& current, const T& target, float rate, float dt) {
    if (rate <= 0.0f) return target;
    if (dt <= 0.0f) return current;

    const float share = 1.0f - std::exp(-rate * dt);
    if constexpr (std::is_same_v<T, Quat>) {
        return Slerp(current, target, share);
    } else {
        return Lerp(current, target, share);
    }
}

}  // namespace GravenfoldGames::ZAVT::ZAVT_Damp
