/*
 * Exercises the base utilities: weak references, events, the fixed-step clock, number casts,
 * curves, rotations, noise and the escaping of text. Each test builds its own objects, so nothing
 * passes from one test to the next. Many hold a table of cases and put each row through the same
 * checks, printing the row when one fails. Where a quick path must equal a plain one, as
 * SampledCurve01 must equal Curve::FirstTimeReaching01, the results are compared as bit patterns,
 * because == would let 0 pass for -0 and would reject two equal NaNs.
 */
#include <array>
#include <bit>
#include <cstdint>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Curve.h"
#include "Platform/Base/Event.h"
#include "Platform/Base/Math.h"
#include "Platform/Base/Noise.h"
#include "Platform/Base/Printable.h"
#include "Tests/Support/Allocations.h"
#include "Tests/Support/Matchers.h"

namespace GravenfoldGames {
namespace {

TEST(RefTest, ADeadReferenceYieldsNothingButKeepsItsIdentity) {
    struct Thing : Tracked {};
    // The optional gives the object a fixed address: emplace() ends the old Thing and builds a new
    // one in the same storage. A comparison of addresses would take the two for one object.
    std::optional<Thing> slot(std::in_place);
    const Ref<Thing> first = *slot;
    const Ref<Tracked> copy = first;
    EXPECT_EQ(first.Get(), &*slot);

    slot.emplace();  // a new object at the same address
    const Ref<Thing> second = *slot;
    // A dead reference and an empty one both yield null, but IsEmpty() tells them apart, since
    // `first` once had a target.
    EXPECT_FALSE(first);
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_THROW((void)*first, std::logic_error);
    // Equality goes by the object once referred to, not by what Get() returns: `first`, `copy` and
    // an empty reference all yield null here, yet the empty one equals neither.
    EXPECT_TRUE(Ref<Tracked>(first) == copy);
    EXPECT_FALSE(first == second);
    EXPECT_FALSE(first == Ref<Thing>());
}

TEST(RefTest, AnEmptyReferenceHasNoTargetHoweverItWasMade) {
    struct Thing : Tracked {};
    Thing thing;
    Ref<Thing> given = thing;
    const Ref<Thing> taken = std::move(given);
    // The last entry is `given` after the move. Moving from a Ref has to leave it empty, not
    // merely in some valid state.
    const Ref<Thing> empties[] = {Ref<Thing>(), nullptr, static_cast<Thing*>(nullptr), given};
    for (const Ref<Thing>& empty : empties) {
        EXPECT_FALSE(empty);
        EXPECT_TRUE(empty.IsEmpty());
        EXPECT_EQ(empty.Get(), nullptr);
        EXPECT_THROW((void)*empty, std::logic_error);
        EXPECT_TRUE(empty == Ref<Thing>());
        EXPECT_FALSE(empty == taken);
    }
    EXPECT_EQ(taken.Get(), &thing);
}

TEST(EventTest, HandlersMayChangeTheListAndRaiseWhileItIsRaised) {
    Event<int> event;
    Tracked a, b, newcomers;
    auto c = std::make_unique<Tracked>();
    std::string heard;

    // Raise(0) calls this handler first. It removes itself, ends `c`, adds two newcomers and
    // raises again; the inner raise reaches b and both newcomers, "bnn". Then this handler adds
    // 'a', and the outer raise goes on to b alone, because it skips handlers added since it began.
    // Together that is "bnnab".
    event.Subscribe(a, [&](int depth) {
        if (depth == 0) {
            event.Unsubscribe(a);
            // The end of a subscriber is enough to silence its handler; `c` is not unsubscribed
            // first.
            c.reset();
            for (int i = 0; i < 2; ++i) event.Subscribe(newcomers, [&](int) { heard += 'n'; });
            event.Raise(1);
        }
        // This runs after the handler has unsubscribed itself, so the event must keep the closure
        // and its captures alive until the call returns.
        heard += 'a';
    });
    event.Subscribe(b, [&](int) { heard += 'b'; });
    event.Subscribe(*c, [&](int) { heard += 'c'; });

    event.Raise(0);
    EXPECT_EQ(heard, "bnnab");

    // The string keeps its buffer when cleared, so an allocation counted below would come from
    // Raise().
    heard.clear();
    EXPECT_EQ(AllocationsDuring([&] { event.Raise(0); }), 0u);
    EXPECT_EQ(heard, "bnn");
}

TEST(ClockTest, CountsStepsExactlyAndShrugsOffBadFrameTimes) {
    // A step is 0.02 s of scaled time. 1000 frames of 0.001 s make 1 s, or 50 steps, so the
    // remainder has to carry over from frame to frame. A frame of 9 s counts as 0.25 s: 12500
    // steps in 1000 frames are 12.5 a frame. Negative or NaN times and a negative scale give no
    // steps.
    const struct {
        double frameTime;
        float scale;
        int stepsIn1000Frames;
    } cases[] = {{0.02, 1, 1000}, {0.001, 1, 50}, {0.02, 0.5f, 500},    {0.02, 0, 0},
                 {9, 1, 12500},   {-1, 1, 0},     {std::nan(""), 1, 0}, {0.02, -3, 0}};
    for (const auto& [frameTime, scale, expected] : cases) {
        Clock clock;
        clock.SetTimeScale(scale);
        int steps = 0;
        for (int i = 0; i < 1000; ++i) steps += clock.BeginFrame(frameTime);
        EXPECT_EQ(steps, expected) << frameTime << " s at scale " << scale;
        // Elapsed time must agree with the step count to within a few units in the last place,
        // which a long running sum of 0.02 could miss.
        EXPECT_DOUBLE_EQ(clock.Elapsed(), expected * 0.02);
    }
}

TEST(MathTest, FloatsBecomeIntegersTowardZeroAndSaturate) {
    constexpr float Nan = std::numeric_limits<float>::quiet_NaN(), Infinity = std::numeric_limits<float>::infinity();
    // In C++ a plain cast of a float beyond the target's range is undefined, so those values have
    // to be caught before the cast. 2147483520 is the largest float below 2^31 and comes through
    // unchanged; the next float is 2^31 itself and saturates. The lowest int is written as a
    // difference because 2147483648 does not fit in an int.
    const struct {
        float value;
        int asInt;
        std::uint8_t asByte;
    } cases[] = {{2.9f, 2, 2},
                 {-2.9f, -2, 0},
                 {254.9f, 254, 254},
                 {300.0f, 300, 255},
                 {2147483520.0f, 2147483520, 255},
                 {2147483648.0f, 2147483647, 255},
                 {1e30f, 2147483647, 255},
                 {-1e30f, -2147483647 - 1, 0},
                 {Infinity, 2147483647, 255},
                 {-Infinity, -2147483647 - 1, 0},
                 {Nan, 0, 0}};
    for (const auto& [value, asInt, asByte] : cases) {
        EXPECT_EQ(SaturatingCast<int>(value), asInt) << value;
        EXPECT_EQ(SaturatingCast<std::uint8_t>(value), asByte) << value;
    }
    EXPECT_EQ(RoundHalfToEven(-1e30f), -2147483647 - 1);
    // A half goes to the even neighbour, so 2.5 gives 2, where rounding halves up would give 3.
    EXPECT_EQ(RoundHalfToEven(2.5f), 2);
}

TEST(CurveTest, IsHermiteBetweenKeysAndFlatBeyondThem) {
    const Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    // With flat tangents the Hermite form is 3t² − 2t³, which at 0.25 is 0.1875 − 0.03125 =
    // 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 3.0f / 16 - 2.0f / 64);
    EXPECT_EQ(ease.Evaluate(-1), 0);
    EXPECT_EQ(ease.Evaluate(2), 1);
    EXPECT_EQ(Curve::Line(0, 0, 1, 1).Evaluate(0.3f), 0.3f);
    EXPECT_EQ(Curve().Evaluate(1), 0);

    // The slopes are 0.5 and 1.5, so the tangents are 0.5, 1 and 1.5.
    const Curve smooth = Curve::Smooth({{1, 1}, {0, 0}, {0.5f, 0.25f}});
    // The keys were given out of order, so Smooth has to sort them. In the middle of a segment the
    // curve is the mean of both ends plus length × (first tangent − second tangent) / 8, here
    // 0.125 − 0.03125 = 0.09375.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.125f + 0.5f * (0.5f - 1) / 8);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.75f), 0.625f + 0.5f * (1 - 1.5f) / 8);

    EXPECT_FLOAT_EQ(ease.FirstTimeReaching01(0.5f, 32), 0.5f);
    // The line ends at 0.5, and a value that is not reached gives time 1.
    EXPECT_EQ(Curve::Line(0, 0, 1, 0.5f).FirstTimeReaching01(0.7f, 32), 1);
}

TEST(CurveTest, ASampledCurveFindsTimesAsTheCurveDoesToTheLastBit) {
    // It rises to 1 at 0.5 and falls again, so only the first time counts.
    const Curve hill = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    const Curve broken({{0, 0}, {0.5f, std::nanf("")}, {1, 1}});
    const Curve curves[] = {Curve::Line(0, 0, 1, 1), Curve::EaseInOut(0, 0, 1, 0.6f), hill, broken, Curve()};
    for (const Curve& curve : curves) {
        // 64 is the most samples that the constructor takes; 65 makes it throw.
        for (const int samples : {1, 7, 64}) {
            const SampledCurve01 sampled(curve, samples);
            EXPECT_TRUE(sampled.IsOf(curve, samples));
            for (const float value : {-INFINITY, -1.0f, 0.0f, 1e-7f, 0.3f, 0.59f, 0.6f, 0.999f, 1.0f, 2.0f, NAN}) {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(sampled.FirstTimeReaching(value)),
                          std::bit_cast<std::uint32_t>(curve.FirstTimeReaching01(value, samples)))
                    << value << " in " << samples << " samples";
            }
        }
    }
    // 0.5 / 0.8 = 0.625.
    EXPECT_FLOAT_EQ(SampledCurve01(Curve::Line(0, 0, 1, 0.8f), 64).FirstTimeReaching(0.5f), 0.625f);
    EXPECT_LT(SampledCurve01(hill, 64).FirstTimeReaching(0.9f), 0.5f);
    EXPECT_EQ(SampledCurve01(Curve::Line(0, 0, 1, 0.5f), 64).FirstTimeReaching(0.7f), 1);
}

TEST(CurveTest, ASampledCurveFindsTimesInAnyOrderOfAsking) {
    // Plateaus and a dip, so that the first time to reach a value lies far from where the last one was found; and a
    // stretch of NaN between two rises, which reaches nothing and must not stop a walk across it.
    const Curve steps({{0, 0}, {0.2f, 0.5f}, {0.4f, 0.5f}, {0.6f, 0.2f}, {0.8f, 0.9f}, {1, 1}});
    const Curve gap({{0, 0}, {0.3f, 0.5f}, {0.5f, std::nanf("")}, {0.7f, 0.4f}, {1, 1}});
    for (const Curve* curve : {&steps, &gap}) {
        const SampledCurve01 sampled(*curve, 64);
        // The values jump up and down while one sampled curve answers them all, so nothing that an
        // earlier search leaves behind may change a later answer.
        for (const float value :
             {0.95f, 0.1f, 0.9f, 0.5f, 0.49f, 0.51f, 0.0f, 1.0f, 0.3f, 0.31f, -INFINITY, 0.29f, 0.6f, 0.05f, NAN}) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(sampled.FirstTimeReaching(value)),
                      std::bit_cast<std::uint32_t>(curve->FirstTimeReaching01(value, 64)))
                << value << (curve == &gap ? " across a gap" : " over steps");
        }
    }
}

TEST(CurveTest, ASampledCurveAssignedAnewReachesWhatTheNewCurveReaches) {
    // The lines top out at 0.5 and 1, so 0.7 lies beyond the first and is reached at 0.7 along the second.
    SampledCurve01 sampled(Curve::Line(0, 0, 1, 1), 64);
    // The top goes down, up and down again, with a search after each assignment. Anything kept
    // from the previous curve would show in the next row.
    const struct {
        float top;
        float timeReaching07;
    } cases[] = {{0.5f, 1.0f}, {1.0f, 0.7f}, {0.5f, 1.0f}};
    for (const auto& [top, timeReaching07] : cases) {
        sampled = SampledCurve01(Curve::Line(0, 0, 1, top), 64);
        EXPECT_NEAR(sampled.FirstTimeReaching(0.7f), timeReaching07, 1e-6f) << "up to " << top;
    }
}

TEST(CurveTest, ASampledCurveGivenACurveAnswersForThatCurve) {
    // The lines top out at 0.5 and 1, so 0.7 lies beyond the first and is reached at 0.7 along the second, at any
    // number of samples.
    const Curve low = Curve::Line(0, 0, 1, 0.5f);
    const Curve high = Curve::Line(0, 0, 1, 1);
    const struct {
        const Curve* curve;
        int samples;
        float timeReaching07;
    } cases[] = {{&low, 64, 1.0f}, {&high, 64, 0.7f}, {&high, 7, 0.7f}, {&low, 7, 1.0f}};
    // It starts without a curve, so the first call has to do the sampling itself. The rows then
    // change the curve, the sample count, and both at once.
    SampledCurve01 sampled;
    for (const auto& [curve, samples, timeReaching07] : cases) {
        EXPECT_NEAR(sampled.FirstTimeReaching(*curve, samples, 0.7f), timeReaching07, 1e-6f)
            << "up to " << curve->Evaluate(1) << " in " << samples << " samples";
        EXPECT_TRUE(sampled.IsOf(*curve, samples));
    }
}

TEST(CurveTest, ASampledCurveKnowsTheCurveItCameFrom) {
    const SampledCurve01 sampled(Curve::Line(0, 0, 1, 1), 64);
    EXPECT_FALSE(sampled.IsOf(Curve::Line(0, 0, 1, 1), 32));
    EXPECT_FALSE(sampled.IsOf(Curve::Line(0, 0, 1, 0.9f), 64));
    // Keys on a straight line give Smooth that same line, and still it is another curve: IsOf()
    // does not go by shape.
    EXPECT_FALSE(sampled.IsOf(Curve::Smooth({{0, 0}, {0.5f, 0.5f}, {1, 1}}), 64));
    // A default-built one belongs to no curve, not even to an empty one.
    EXPECT_FALSE(SampledCurve01().IsOf(Curve(), 64));
    EXPECT_THROW(SampledCurve01(Curve(), 65), std::invalid_argument);
}

TEST(CurveTest, ASampledCurveIsOfItsCurvesCopiesUntilTheyAreAssignedAnew) {
    Curve curve = Curve::Line(0, 0, 1, 1);
    const SampledCurve01 sampled(curve, 64);
    Curve copy = curve;
    Curve moved = curve;
    const Curve movedTo = std::move(moved);
    const Curve* const sameKeys[] = {&curve, &copy, &movedTo};
    for (const Curve* same : sameKeys) EXPECT_TRUE(sampled.IsOf(*same, 64));

    // Assigning to the copy must leave `curve` as it was, even if the two shared their keys until
    // now.
    copy = Curve::Line(0, 0, 1, 0.5f);
    EXPECT_FALSE(sampled.IsOf(copy, 64));
    EXPECT_TRUE(sampled.IsOf(curve, 64));
    EXPECT_FLOAT_EQ(SampledCurve01(copy, 64).FirstTimeReaching(0.25f), 0.5f);

    curve = std::move(copy);
    EXPECT_FALSE(sampled.IsOf(curve, 64));
    EXPECT_EQ(curve.Evaluate(1), 0.5f);
}

TEST(RotationTest, TurnsInTheSensesAndTheOrderOfOurSpace) {
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(0, 0, 90) * Axis::Right, IsNear(Axis::Up));
    // The order matters. Yaw first would turn right to back, pitch would take that up, and roll
    // would end at left.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsNear(Axis::Right)) << "roll: up; pitch: forward; yaw: right";

    EXPECT_NEAR(HeadingOf(Euler(40, -30, 170)), 330, 1e-3f);
    // Pitched by 90 degrees either way, forward is vertical and has no horizontal part to take a
    // heading from, yet the yaw has to be recovered.
    EXPECT_NEAR(HeadingOf(Euler(90, 50, 0)), 50, 1e-3f);
    EXPECT_NEAR(HeadingOf(Euler(-90, 50, 0)), 50, 1e-3f);
    // 360 − 1e-6 rounds to 360 in a float, so adding a full turn to a negative angle is not enough
    // to stay below 360.
    EXPECT_LT(HeadingOf(Euler(0, -1e-6f, 0)), 360);
}

TEST(RotationTest, ATurnAboutAUnitAxisIsTheGeneralTurnToTheLastBit) {
    const auto bits = [](const Quat& q) {
        return std::array{std::bit_cast<std::uint32_t>(q.w), std::bit_cast<std::uint32_t>(q.x),
                          std::bit_cast<std::uint32_t>(q.y), std::bit_cast<std::uint32_t>(q.z)};
    };
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward, Axis::Down, -Axis::Right, -Axis::Forward}) {
        for (const float degrees : {0.0f, -0.0f, 1e-30f, 0.3f, -7.25f, 90.0f, 180.0f, 1e6f, INFINITY, NAN}) {
            EXPECT_EQ(bits(AngleAboutUnitAxis(degrees, axis)), bits(AngleAxis(degrees, axis)))
                << degrees << " degrees about " << axis.x << ", " << axis.y << ", " << axis.z;
        }
    }
    // Agreement alone would also hold if both functions were wrong in the same way, so one turn is
    // checked against a known result.
    EXPECT_THAT(AngleAboutUnitAxis(90, Axis::Right) * Axis::Forward, IsNear(Axis::Down));
}

TEST(RotationTest, LooksAndInterpolatesWithoutNaNInTheCorners) {
    EXPECT_EQ(AngleBetween(LookRotation({3, -3, 0}), Euler(45, 90, 0)), 0);
    // Straight down is parallel to the up axis, so their cross product vanishes and cannot supply
    // the sideways axis.
    EXPECT_THAT(LookRotation(Axis::Down) * Axis::Forward, IsNear(Axis::Down));
    EXPECT_EQ(LookRotation(Vec3(0)), IdentityRotation);

    // The short way from 350 to 30 degrees crosses 0 and is 40 degrees long, so its half is at 10.
    // In the next line a fraction of 7 is held to 1.
    EXPECT_NEAR(HeadingOf(Slerp(Euler(0, 350, 0), Euler(0, 30, 0), 0.5f)), 10, 1e-3f);
    EXPECT_NEAR(HeadingOf(Slerp(IdentityRotation, Euler(0, 30, 0), 7)), 30, 1e-3f);
    EXPECT_THAT(Slerp(Axis::Right, Axis::Up, 1.0f / 3), IsNear(Vec3(std::sqrt(0.75f), 0.5f, 0)));
    // Between equal or opposite directions the sine of the angle is 0, and the usual slerp formula
    // would divide by it.
    EXPECT_THAT(Slerp(Axis::Up, Axis::Up, 0.5f), IsNear(Axis::Up));
    EXPECT_THAT(Slerp(Axis::Down, Axis::Up, 1), IsNear(Axis::Up));
}

TEST(NoiseTest, IsSmoothAndCentredOnOneHalf) {
    constexpr int Samples = 20000;
    float sum = 0, low = 1, high = 0;
    for (int i = 0; i < Samples; ++i) {
        const float t = static_cast<float>(i) * 0.01f;
        const float value = PerlinNoise(4.71f, t);
        // An assertion that stops the test, as a rough noise could otherwise report thousands of
        // failures.
        ASSERT_NEAR(value, PerlinNoise(4.71f, t + 0.01f), 0.03f);
        sum += value;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_NEAR(sum / Samples, 0.5f, 0.05f);
    // These wide bands, up to 0.25 for the lowest and from 0.75 for the highest, make sure that
    // the noise really swings; a constant 0.5 would pass the checks above.
    EXPECT_NEAR(low, 0.1f, 0.15f);
    EXPECT_NEAR(high, 0.9f, 0.15f);
}

TEST(PrintableTest, EscapesWhatATerminalWouldObeyAndKeepsEveryLetter) {
    const struct {
        std::string_view text, shown;
    } cases[] = {
        {"plain ASCII, a \\ and a ~", "plain ASCII, a \\ and a ~"},
        {"Ärger, 日本, 🚁", "Ärger, 日本, 🚁"},
        {{"a\0b", 3}, "a\\x00b"},
        {"line\nbreak\ttab\rreturn", "line\\nbreak\\ttab\\rreturn"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"\x7f", "\\x7f"},
        {"\xc2\x80 \xc2\x9b \xc2\x9f \xc2\xa0", "\\u0080 \\u009b \\u009f \xc2\xa0"},  // C1, then a no-break space
        {"\x80 \xbf", "\\x80 \\xbf"},                                                 // continuations alone
        {"\xc3", "\\xc3"},                                                            // cut short at the end
        {"\xe6\x97", "\\xe6\\x97"},
        {"\xc0\xaf \xe0\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf"},                // overlong slashes
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                                    // a surrogate
        {"\xf4\x90\x80\x80 \xf5", "\\xf4\\x90\\x80\\x80 \\xf5"},                // beyond U+10FFFF
        {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},                               // U+10FFFF itself
        {"report\xe2\x80\xaenosj.txt", "report\\u202enosj.txt"},                // shown backwards from the override on
        {"\xe2\x81\xa6 \xd8\x9c \xe2\x80\x8f", "\\u2066 \\u061c \\u200f"},      // other marks of direction
        {"\xe2\x80\x8b \xef\xbb\xbf \xe2\x80\xa8", "\\u200b \\ufeff \\u2028"},  // no width, a line break
        {"\xe2\x80\x8d \xe2\x80\x8c", "\xe2\x80\x8d \xe2\x80\x8c"},             // joiners, part of some words
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Printable(text), shown) << shown;
        // Backslashes are left alone, so text that was already escaped passes through unchanged.
        EXPECT_EQ(Printable(shown), shown) << "escaped twice";
    }
}

}  // namespace
}  // namespace GravenfoldGames
