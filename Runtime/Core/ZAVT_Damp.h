#pragma once

#include "Platform/Base/Rotation.h"

namespace GravenfoldGames::ZAVT::ZAVT_Damp {

/// The share of the way to its target that an ease at `rate` (1/s) covers in `dt`.
inline float ExpShare(float rate, float dt) {
    return 1.0f - std::exp(-rate * dt);
}

/// A number, a vector or a rotation that share of the way toward its target.
template <class T>
T Toward(const T& current, const T& target, float share) {
    if constexpr (std::is_same_v<T, Quat>) {
        return Slerp(current, target, share);
    } else {
        return Lerp(current, target, share);
    }
}

/// Eases a number, a vector or a rotation toward its target at `rate` (1/s), equally far however time is cut into
/// steps. A rate of 0 or less jumps to the target, even when no time has passed.
template <class T>
T ExpStep(const T& current, const T& target, float rate, float dt) {
    if (rate <= 0.0f) return target;
    if (dt <= 0.0f) return current;
    return Toward(current, target, ExpShare(rate, dt));
}

/// `ExpStep` for a value eased in every physics step at a rate that changes only with the configuration. It keeps the
/// share of the way covered in a step, and takes the exponential again only for another rate or another step.
class SteadyEase {
public:
    template <class T>
    T Step(const T& current, const T& target, float rate, float dt) {
        if (rate <= 0.0f) return target;
        if (dt <= 0.0f) return current;

        // Both are above zero here, where equal numbers have equal bits: the kept share is the one taken again. A NaN
        // equals nothing, so it is taken afresh each time.
        if (!(rate == keptRate && dt == keptDt)) {
            keptRate = rate;
            keptDt = dt;
            keptShare = ExpShare(rate, dt);
        }
        return Toward(current, target, keptShare);
    }

private:
    float keptRate = 0.0f;  ///< 1/s; 0 stands for none, as it never gets this far
    float keptDt = 0.0f;    ///< s
    float keptShare = 0.0f;
};

}  // namespace GravenfoldGames::ZAVT::ZAVT_Damp
