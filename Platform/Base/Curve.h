#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace GravenfoldGames {

/// A keyframed function: cubic Hermite between its keys and flat beyond the first and the last. Its keys are fixed
/// when it is made, and its copies share them, so that whether two curves have the very same keys is one comparison.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;   ///< slope on arrival, value per unit of time
        float outTangent = 0.0f;  ///< slope on leaving
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keysInAnyOrder);

    static Curve Line(float time0, float value0, float time1, float value1);

    /// Leaves the first value and reaches the second with zero slope.
    static Curve EaseInOut(float time0, float value0, float time1, float value1);

    /// Through the given keys without a kink: each tangent becomes the mean of the slopes on either side of its key.
    static Curve Smooth(std::vector<Key> keysInAnyOrder);

    std::span<const Key> Keys() const { return keys ? std::span<const Key>(*keys) : std::span<const Key>(); }

    /// Whether both were made from the same keys, one being the other or a copy of it. Curves made apart from equal
    /// keys do not count, and nor do the same curve's keys before and after it is assigned anew.
    bool SharesKeysWith(const Curve& other) const { return keys == other.keys; }

    /// 0 for a curve without keys.
    float Evaluate(float time) const {
        if (!keys) return 0.0f;
        const Key& first = keys->front();
        const Key& last = keys->back();
        if (!(time > first.time)) return first.value;
        if (time >= last.time) return last.value;

        const Key* next = &first + 1;
        while (next->time <= time) ++next;
        return Between(next[-1], *next, time);
    }

    /// The earliest time in 0..1 at which the curve reaches `value`, or 1 if it never does. The curve is sampled at
    /// `samples` even steps and taken as straight between them.
    float FirstTimeReaching01(float value, int samples) const;

private:
    static Curve FromSorted(std::vector<Key> sortedKeys);

    static float Between(const Key& from, const Key& to, float time) {
        const float span = to.time - from.time;
        const float rise = to.value - from.value;
        const float leave = from.outTangent * span;
        const float arrive = to.inTangent * span;
        const float t = (time - from.time) / span;
        return from.value +
               t * (leave + t * (3.0f * rise - 2.0f * leave - arrive + t * (leave + arrive - 2.0f * rise)));
    }

    std::shared_ptr<const std::vector<Key>> keys;  ///< sorted by time; none rather than an empty list
};

/// A curve's values at even steps over 0..1, taken once, so that finding where it first reaches a value does not
/// evaluate it again.
///
/// Its rule: `FirstTimeReaching` answers to the last bit as `Curve::FirstTimeReaching01` of the curve it was taken
/// from does with as many samples, for every value, NaN and the infinities included, and whatever the curve's values
/// are. It holds because the first sample to reach a value is the first whose running highest does, and the running
/// highest values only rise. Given a curve, it answers for that curve, taking its samples again whenever they are not
/// of it. The sanitize build holds every answer against the curve's own search, here and nowhere else.
class SampledCurve01 {
public:
    static constexpr int MaxSamples = 64;

    SampledCurve01() = default;
    SampledCurve01(const Curve& curve, int samples);  ///< at most `MaxSamples`

    /// Whether this was taken from that curve's keys (see `Curve::SharesKeysWith`), at that many samples.
    bool IsOf(const Curve& curve, int count) const { return count == samples && curve.SharesKeysWith(source); }

    float FirstTimeReaching(float value) const;
    /// The same for `curve` at `count` samples, which are taken from it first unless these are its own.
    float FirstTimeReaching(const Curve& curve, int count, float value);

private:
    /// The first sample, counting from 1, whose running highest value reaches `value`; one past the last if none does.
    int FirstSampleReaching(float value) const {
        const auto reaches = [&](int i) { return highest[i] >= value; };
        if (samples == 0 || !reaches(samples)) return samples + 1;

        // The running highest values only rise, so the first to reach the value is the one that does after one that
        // does not, and it can be walked to from anywhere. Values asked one after the other are mostly near, and a
        // walk from where the last one was found takes a step or two where a search by halves takes six.
        int i = lastFound;
        while (i > 1 && reaches(i - 1)) --i;
        while (!reaches(i)) ++i;
        lastFound = i;
        return i;
    }

    Curve source;
    int samples = 0;
    mutable int lastFound = 1;  ///< 1..`samples`, where the last search ended: only where the next one starts
    std::array<float, MaxSamples + 1> values{};
    /// The highest of the values from sample 1 to each that are numbers, and NaN up to the first that is one; a NaN
    /// reaches nothing, so these reach a value exactly where the values first do.
    std::array<float, MaxSamples + 1> highest{};
};

}  // namespace GravenfoldGames
