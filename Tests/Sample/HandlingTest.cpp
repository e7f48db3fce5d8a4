/*
 * Measures how the aircraft answers plain key presses from a prepared state. Launch or
 * LaunchLowestAt sets place, velocity and attitude over the grass, then keys are held or queued.
 * Limits are checked on values sampled after each Step where a peak matters, or once at the end
 * where only the outcome does. The cases of a test share the fixture's world, so each launches
 * afresh. The code works in metres and seconds, and the constants turn knots, feet and feet per
 * minute into them.
 */
#include "Tests/Sample/SampleTest.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

using namespace Layout;

constexpr float Knot = 0.514444f;  // m/s
constexpr float Foot = 0.3048f;    // m
// 0.00508 m/s, so 500 ft/min is 2.54 m/s and 2000 ft/min is 10.16 m/s.
constexpr float FootPerMinute = Foot / 60.0f;

/// A newcomer at the keyboard, over the grass west of the runway.
class HandlingTest : public SampleTest {
protected:
    static constexpr Vec3 Field = RunwayCenter + Vec3(-300.0f, 0.0f, 0.0f);

    /// Puts the lowest corner of the airframe that high above the grass.
    void LaunchLowestAt(float height, const Vec3& velocity, const Quat& attitude) {
        // LowestCorner is zero or negative, so subtracting it lifts the body until that corner is
        // at the given height. SkidDrop comes off again because Launch is given a point for the
        // skids, not for the body.
        Launch(Field + Axis::Up * (height - LowestCorner(attitude) - Airframe::SkidDrop), velocity, attitude);
    }

    /// m, from the grass up to the lowest corner of the airframe.
    float Clearance() const { return player.RigidBody()->Position().y + LowestCorner(player.Attitude()); }

    /// Decides once a second, from the vertical speed, whether to tap the up key for that long. Answers the slowest and
    /// the fastest vertical speed after the first few seconds, m/s.
    std::pair<float, float> TapToHover(double tapSeconds, int seconds) {
        constexpr int SettlingSeconds = 5;
        constexpr int StepsPerSecond = 50;
        // 0.1 s makes 5 steps and 0.4 s makes 20. Rounding keeps a product just under a whole
        // number from losing a step.
        const int tapSteps = static_cast<int>(std::lround(tapSeconds * StepsPerSecond));
        // Both ends start at zero, so the slowest cannot come out above 0, nor the fastest below
        // it.
        std::pair<float, float> range{0.0f, 0.0f};
        for (int second = 0; second < seconds; ++second) {
            // Looks once, at the start of the second; when level or climbing, that second passes
            // without a tap.
            if (player.VerticalSpeed() < 0.0f) keyboard.Queue({Key::W});
            for (int step = 0; step < StepsPerSecond; ++step) {
                // Released ahead of this step, so the key is down for steps 0 to tapSteps - 1,
                // exactly as many as asked.
                if (step == tapSteps) keyboard.Queue({});
                Step();
                if (second < SettlingSeconds) continue;
                range.first = std::min(range.first, player.VerticalSpeed());
                range.second = std::max(range.second, player.VerticalSpeed());
            }
        }
        return range;
    }

private:
    /// m, from the centre of mass down to the lowest corner of the airframe, at that attitude.
    static float LowestCorner(const Quat& attitude) {
        float lowest = 0.0f;
        for (const auto& [size, center] : Airframe::Solids) {
            // The four lower corners of a box suffice while the attitude is upright: with the
            // body's up axis pointing above the horizon, a top corner is higher than the one
            // beneath it.
            for (const Vec3 corner : {Vec3(-1, -1, -1), Vec3(-1, -1, 1), Vec3(1, -1, -1), Vec3(1, -1, 1)}) {
                lowest = std::min(lowest, (attitude * (center + 0.5f * size * corner)).y);
            }
        }
        return lowest;
    }
};

TEST_F(HandlingTest, ATouchdownOnTheSkidsAtRunningSpeedIsALandingButAHardArrivalACrash) {
    const Quat noseDownOnForwardCyclic = Euler(20.0f, 0.0f, 0.0f);  // as full forward cyclic holds it
    const struct {
        const char* name;
        float speed;  // kts, ahead
        Quat attitude;
        KeyboardState keys;  // through the touchdown
    } touchdowns[] = {
        {"level at 15 kts", 15, IdentityRotation, {}},
        {"level at 18 kts", 18, IdentityRotation, {}},
        {"nose down on forward cyclic at 15 kts", 15, noseDownOnForwardCyclic, {Key::UpArrow}},
        {"nose down on forward cyclic at 18 kts", 18, noseDownOnForwardCyclic, {Key::UpArrow}},
    };
    for (const auto& [name, speed, attitude, keys] : touchdowns) {
        SCOPED_TRACE(name);
        // Sinking at 0.15 m/s from 5 mm up, it touches about 0.03 s later, with 7.7 or 9.3 m/s of
        // run still on. Without yaw the nose points along +z, the direction of that speed.
        LaunchLowestAt(0.005f, Vec3(0.0f, -30.0f * FootPerMinute, speed * Knot), attitude);
        Hold(keys, 1.0);
        RunFor(40.0);
        EXPECT_EQ(crashes, 0);
        EXPECT_TRUE(player.IsGrounded());
        EXPECT_LT(player.Airspeed(), 0.05f);
    }

    Launch(Field + Axis::Up * (100.0f * Foot));
    // The touchdowns above have to leave the count at 0, so the 1 expected next belongs to this
    // arrival.
    Hold({Key::S}, 15.0);
    EXPECT_EQ(crashes, 1) << "down lever held from 100 ft all the way to the ground";
}

TEST_F(HandlingTest, ANewcomerHoldsAHoverByTappingTheUpKeyAboutOnceASecond) {
    for (const double tap : {0.1, 0.2, 0.3, 0.4}) {  // s, from a flick to a press
        SCOPED_TRACE(testing::Message() << tap * 1000.0 << " ms taps");
        Launch(Field + Axis::Up * (100.0f * Foot));
        const auto [slowest, fastest] = TapToHover(tap, 60);
        EXPECT_GE(slowest, -1.0f);
        EXPECT_LE(fastest, 1.0f);
    }
}

TEST_F(HandlingTest, FullUpLeverClimbsBrisklyButNotHeadlong) {
    Launch(Field + Axis::Up * (100.0f * Foot));
    Hold({Key::W}, 2.0);
    EXPECT_GT(player.VerticalSpeed(), 500.0f * FootPerMinute);

    float fastest = 0.0f;
    // A queued state stays down until the next one, so W is held while the loop steps by hand for
    // 20 s.
    keyboard.Queue({Key::W});
    for (int step = 0; step < 1000; ++step) {
        Step();
        fastest = std::max(fastest, player.VerticalSpeed());
    }
    EXPECT_LT(fastest, 2000.0f * FootPerMinute);
}

TEST_F(HandlingTest, LettingGoOfTheLeverEndsAClimbAndOfTheCyclicLevelsWithoutOne) {
    const struct {
        const char* name;
        Vec3 from;
        KeyboardState keys;
        double seconds;
    } releases[] = {
        {"a full climb", Field + Axis::Up * 20.0f, {Key::W}, 6.0},
        {"a cruise on forward cyclic", Field + Vec3(0, 60, -300), {Key::UpArrow}, 25.0},
    };
    for (const auto& [name, from, keys, seconds] : releases) {
        SCOPED_TRACE(name);
        Launch(from);
        Hold(keys, seconds);
        const float released = SkidsOf(player).y;
        float highest = released;
        double lastClimbing = 0.0;  // s after the release, at which it still climbed at 1 m/s
        // 15 s of steps, counted from 1 so that step * 0.02 is the time at the end of the step.
        // The last climbing moment is kept, not the first, so a second surge after a lull counts
        // too.
        for (int step = 1; step <= 750; ++step) {
            Step();
            highest = std::max(highest, SkidsOf(player).y);
            if (player.VerticalSpeed() > 1.0f) lastClimbing = step * 0.02;
        }
        EXPECT_LE(lastClimbing, 2.0);
        EXPECT_LE(highest - released, 10.0f);
        EXPECT_LT(std::hypot(player.PitchAngle(), player.RollAngle()), 2.0f);
    }
}

TEST_F(HandlingTest, ForwardCyclicAloneFromALowHoverKeepsClearOfTheGround) {
    for (const float climb : {-1.0f, 0.0f, 1.0f}) {  // m/s, the edges and the middle of a hover
        SCOPED_TRACE(testing::Message() << "climbing at " << climb << " m/s");
        Launch(Field + Axis::Up * (50.0f * Foot), Vec3(0.0f, climb, 0.0f), Euler(0.0f, 90.0f, 0.0f));
        keyboard.Queue({Key::UpArrow});
        float lowest = Clearance();
        for (int step = 0; step < 750; ++step) {
            Step();
            lowest = std::min(lowest, Clearance());
        }
        keyboard.Queue({});
        // Stricter than having no crash: even the lowest corner, which dips with the nose, may not
        // reach the grass.
        EXPECT_GT(lowest, 0.0f);
        EXPECT_EQ(crashes + respawns, 0);
    }
}

TEST_F(HandlingTest, AReleasedPedalKeyStopsTheTurnWithinTenDegrees) {
    const struct {
        const char* name;
        Key pedal;
        KeyboardState also;
    } turns[] = {
        {"right in a hover", Key::D, {}},
        {"left in a hover", Key::A, {}},
        {"right while climbing", Key::D, {Key::W}},
        {"left into a rolling bank", Key::A, {Key::LeftArrow}},
        {"right in a cruise", Key::D, {Key::UpArrow}},
    };
    for (const auto& [name, pedal, also] : turns) {
        SCOPED_TRACE(name);
        Launch(Field + Axis::Up * 100.0f, Vec3(0.0f), Euler(0.0f, 90.0f, 0.0f));
        Hold(also, 5.0);
        // The pedal joins the keys already held and is later released alone, so the climb, bank or
        // cruise goes on while the turn stops.
        KeyboardState turning = also;
        turning.Set(pedal, true);
        Hold(turning, 3.0);
        keyboard.Queue(also);
        const float released = player.Heading();
        RunFor(5.0);
        // The remainder takes the short way round north: from 358 to 4 the difference of -354
        // becomes 6.
        EXPECT_LT(std::abs(std::remainder(player.Heading() - released, 360.0f)), 10.0f);
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
