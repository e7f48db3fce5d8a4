#include "Tests/Sample/SampleTest.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

using namespace Layout;

constexpr float Knot = 0.514444f;  // m/s
constexpr float Foot = 0.3048f;    // m
constexpr float FootPerMinute = Foot / 60.0f;

/// A newcomer at the keyboard, over the grass west of the runway.
class HandlingTest : public SampleTest {
protected:
    static constexpr Vec3 Field = RunwayCenter + Vec3(-300.0f, 0.0f, 0.0f);

    /// Puts the lowest corner of the airframe that high above the grass.
    void LaunchLowestAt(float height, const Vec3& velocity, const Quat& attitude) {
        float lowest = 0.0f;
        for (const auto& [size, center] : Airframe::Solids) {
            for (const Vec3 corner : {Vec3(-1, -1, -1), Vec3(-1, -1, 1), Vec3(1, -1, -1), Vec3(1, -1, 1)}) {
                lowest = std::min(lowest, (attitude * (center + 0.5f * size * corner)).y);
            }
        }
        Launch(Field + Axis::Up * (height - lowest - Airframe::SkidDrop), velocity, attitude);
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
        LaunchLowestAt(0.005f, Vec3(0.0f, -30.0f * FootPerMinute, speed * Knot), attitude);
        Hold(keys, 1.0);
        RunFor(40.0);
        EXPECT_EQ(crashes, 0);
        EXPECT_TRUE(player.IsGrounded());
        EXPECT_LT(player.Airspeed(), 0.05f);
    }

    Launch(Field + Axis::Up * (100.0f * Foot));
    Hold({Key::S}, 15.0);
    EXPECT_EQ(crashes, 1) << "down lever held from 100 ft all the way to the ground";
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
