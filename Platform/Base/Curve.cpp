#include "Platform/Base/Curve.h"

#include <algorithm>

#include "Platform/Base/Math.h"

namespace GravenfoldGames {

namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time == from.time ? 0.0f : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Curve::Curve(std::vector<Key> keysInAnyOrder) : keys(std::move(keysInAnyOrder)) {
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Curve Curve::Line(float time0, float value0, float time1, float value1) {
    return Smooth({{time0, value0}, {time1, value1}});
}

Curve Curve::EaseInOut(float time0, float value0, float time1, float value1) {
    return Curve({{time0, value0}, {time1, value1}});
}

Curve Curve::Smooth(std::vector<Key> keysInAnyOrder) {
    Curve curve(std::move(keysInAnyOrder));
    std::vector<Key>& sorted = curve.keys;
    if (sorted.size() < 2) return curve;

    const std::size_t lastSegment = sorted.size() - 2;
    const auto slopeOf = [&](std::size_t segment) { return Slope(sorted[segment], sorted[segment + 1]); };
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // An end key has one segment, which then counts for both sides.
        const float mean = 0.5f * (slopeOf(i == 0 ? 0 : i - 1) + slopeOf(std::min(i, lastSegment)));
        sorted[i].inTangent = sorted[i].outTangent = mean;
    }
    return curve;
}

float Curve::FirstTimeReaching01(float value, int samples) const {
    constexpr float FlatBelow = 1e-6f;
    const float stride = 1.0f / static_cast<float>(samples);

    float previous = Evaluate(0.0f);
    for (int i = 1; i <= samples; ++i) {
        const float time = static_cast<float>(i) * stride;
        const float current = Evaluate(time);
        if (current >= value) {
            const float share = current - previous > FlatBelow ? InverseLerp01(previous, current, value) : 0.0f;
            return Lerp(time - stride, time, share);
        }
        previous = current;
    }
    return 1.0f;
}

}  // namespace GravenfoldGames
