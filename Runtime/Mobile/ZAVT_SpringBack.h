#pragma once

#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT::Mobile {

/// Eases a released control toward its centre at `rate` (1/s), and ends the approach once it is nearer than
/// `snapBelow`. A rate of 0 is no spring at all.
template <class T>
T SpringBack(const T& value, float rate, float dt, float snapBelow) {
    const T eased = rate > 0.0f ? ZAVT_Damp::ExpStep(value, T(0.0f), rate, dt) : value;
    return glm::length(eased) < snapBelow ? T(0.0f) : eased;
}

}  // namespace GravenfoldGames::ZAVT::Mobile
