#include "Platform/Base/Curve.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Base/CacheCheck.h"
#include "Platform/Base/Math.h"

namespace GravenfoldGames {

namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time == from.time ? 0.0f : (to.value - from.value) / (to.time - from.time);
}

std::vector<Curve::Key> SortedByTime(std::vector<Curve::Key> keys) {
    std::ranges::stable_sort(keys, {}, &Curve::Key::time);
    return keys;
}

/// The time of sample `i` of `samples` even steps over 0..1.
float SampleTime(int i, int samples) {
    const float stride = 1.0f / static_cast<float>(samples);
    return static_cast<float>(i) * stride;
}

/// Where the line through the values of samples `i` − 1 and `i` reaches `value`.
float TimeReachingBetween(float previous, float current, float value, int i, int samples) {
    constexpr float FlatBelow = 1e-6f;
    const float time = SampleTime(i, samples);
    const float share = current - previous > FlatBelow ? InverseLerp01(previous, current, value) : 0.0f;
    return Lerp(time - SampleTime(1, samples), time, share);
}

/// The earliest time in 0..1 at which the samples reach `value`, taken as straight between them; 1 if they never do.
template <class ValueAt>
float FirstTimeReaching01(float value, int samples, ValueAt valueAt) {
    float previous = valueAt(0);
    for (int i = 1; i <= samples; ++i) {
        const float current = valueAt(i);
        if (current >= value) return TimeReachingBetween(previous, current, value, i, samples);
        previous = current;
    }
    return 1.0f;
}

}  // namespace

Curve::Curve(std::vector<Key> keysInAnyOrder) : Curve(FromSorted(SortedByTime(std::move(keysInAnyOrder)))) {}

Curve Curve::FromSorted(std::vector<Key> sortedKeys) {
    Curve curve;
    if (!sortedKeys.empty()) curve.keys = std::make_shared<const std::vector<Key>>(std::move(sortedKeys));
    return curve;
}

Curve Curve::Line(float time0, float value0, float time1, float value1) {
    return Smooth({{time0, value0}, {time1, value1}});
}

Curve Curve::EaseInOut(float time0, float value0, float time1, float value1) {
    return Curve({{time0, value0}, {time1, value1}});
}

Curve Curve::Smooth(std::vector<Key> keysInAnyOrder) {
    std::vector<Key> sorted = SortedByTime(std::move(keysInAnyOrder));
    if (sorted.size() < 2) return FromSorted(std::move(sorted));

    const std::size_t lastSegment = sorted.size() - 2;
    const auto slopeOf = [&](std::size_t segment) { return Slope(sorted[segment], sorted[segment + 1]); };
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // An end key has one segment, which then counts for both sides.
        const float mean = 0.5f * (slopeOf(i == 0 ? 0 : i - 1) + slopeOf(std::min(i, lastSegment)));
        sorted[i].inTangent = sorted[i].outTangent = mean;
    }
    return FromSorted(std::move(sorted));
}

float Curve::FirstTimeReaching01(float value, int samples) const {
    return GravenfoldGames::FirstTimeReaching01(value, samples,
                                                [&](int i) { return Evaluate(SampleTime(i, samples)); });
}

SampledCurve01::SampledCurve01(const Curve& curve, int count) : source(curve), samples(count) {
    if (count < 1 || count > MaxSamples) throw std::invalid_argument("A curve is sampled 1 to 64 times.");
    for (int i = 0; i <= samples; ++i) values[i] = curve.Evaluate(SampleTime(i, samples));

    // `fmax` passes over a NaN, so a NaN sample neither lowers the highest value nor counts as one.
    highest[0] = std::numeric_limits<float>::quiet_NaN();
    for (int i = 1; i <= samples; ++i) highest[i] = std::fmax(highest[i - 1], values[i]);
}

float SampledCurve01::FirstTimeReaching(float value) const {
    const int i = FirstSampleReaching(value);
    const float time = i <= samples ? TimeReachingBetween(values[i - 1], values[i], value, i, samples) : 1.0f;

    if constexpr (CheckCaches) {
        const float plain = source.FirstTimeReaching01(value, samples);
        if (std::bit_cast<std::uint32_t>(time) != std::bit_cast<std::uint32_t>(plain)) {
            CacheDisagrees("SampledCurve01::FirstTimeReaching", fmt::format("{} for {}", time, value),
                           fmt::format("{}", plain));
        }
    }
    return time;
}

float SampledCurve01::FirstTimeReaching(const Curve& curve, int count, float value) {
    // A curve's keys change only when it is assigned anew, so mostly these samples are its own already.
    if (!IsOf(curve, count)) *this = SampledCurve01(curve, count);
    return FirstTimeReaching(value);
}

}  // namespace GravenfoldGames
