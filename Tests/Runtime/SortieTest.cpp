/*
 * Flies a whole sortie as a chain of coroutines, from cold start to respawn, and demands that the
 * path be the same at different frame rates. Pilot sets the scripted input before each physics
 * step and records the body's state after it, while FlySortieAt advances the world frame by frame
 * until the routine ends. The stages depend on their order, as each begins where the last left the
 * aircraft. A second test checks that steady flight allocates nothing.
 */
#include "Tests/Runtime/TestAircraft.h"

namespace GravenfoldGames::ZAVT {
namespace {

/// A pilot who sees only the hub's public face and acts once in each physics step.
class Pilot final : public Component {
public:
    explicit Pilot(TestAircraft& flown) : craft(flown) {
        heli.OnCrashed.Subscribe(*this, [this](float speed) { crashSpeeds.push_back(speed); });
    }

    Routine FlySortie() {
        co_await StartFromCold();
        co_await TakeOffAndHover();
        co_await Cruise();
        co_await LandSoftly();
        co_await LandHardAndRespawn();
    }

    std::vector<float> trace;  ///< the body's state after every step

private:
    // Controls is taken by value on purpose: the coroutine keeps its own copy, whereas a reference
    // would dangle once HoldClimbRate or HoldLever has returned.
    template <class Controls>
    Routine Fly(float seconds, Controls controls) {
        for (float t = 0; t < seconds; t += FixedStep()) {
            controls();
            co_await NextPhysicsStep();
            const Transform pose = craft.object.WorldTransform();
            // Four vectors, so each step adds twelve numbers to the trace.
            for (const Vec3& v : {pose.position, pose.Forward(), pose.Up(), craft.body.LinearVelocity()}) {
                trace.insert(trace.end(), {v.x, v.y, v.z});
            }
        }
    }

    Routine HoldClimbRate(float seconds, float rate) {
        return Fly(seconds, [this, rate] {
            // Adds 0.3 of lever for each unit of error in the climb rate. At rest with a rate of 4
            // wanted, that is 1.2 above the hover setting; at the wanted rate it is the hover
            // setting itself.
            craft.input.SetCommandCollective(heli.HoverCollectiveHint() + 0.3f * (rate - heli.VerticalSpeed()));
        });
    }

    Routine HoldLever(float seconds, float lever) {
        return Fly(seconds, [this, lever] { craft.input.SetCommandCollective(lever); });
    }

    // The checks in these routines are EXPECT and not ASSERT, which contains a plain return that a
    // coroutine does not allow.
    Routine StartFromCold() {
        co_await HoldLever(1, 1);
        EXPECT_TRUE(heli.IsGrounded()) << "a cold engine lifts nothing";
        craft.engine.StartEngine();
        co_await HoldLever(6.1f, -1);
        EXPECT_EQ(heli.EngineState(), ZAVT_EngineState::Running);
    }

    Routine TakeOffAndHover() {
        co_await HoldClimbRate(10, 4);
        co_await HoldClimbRate(5, 0);
        const float height = heli.AltitudeAGL();
        EXPECT_GT(height, 35);
        // Flies on the hint alone, with no correction from the climb rate, so an error in the hint
        // shows up as drift.
        co_await Fly(10, [this] { craft.input.SetCommandCollective(heli.HoverCollectiveHint()); });
        EXPECT_NEAR(heli.AltitudeAGL(), height, 0.1f);
    }

    Routine Cruise() {
        craft.input.SetCommandCyclic({0, 0.4f});
        co_await HoldClimbRate(6, 0);
        EXPECT_LT(heli.PitchAngle(), -8);
        EXPECT_GT(glm::dot(craft.body.LinearVelocity(), craft.object.WorldTransform().Forward()), 8);

        // The opposite stick for the same time takes the speed off again. The level stretch after
        // it lets the rest die away.
        craft.input.SetCommandCyclic({0, -0.4f});
        co_await HoldClimbRate(6, 0);
        craft.input.SetCommandCyclic({0, 0});
        co_await HoldClimbRate(10, 0);
        EXPECT_LT(heli.GroundSpeed(), 0.5f);
    }

    Routine LandSoftly() {
        co_await HoldClimbRate(25, -2);
        EXPECT_TRUE(heli.IsGrounded());
        EXPECT_TRUE(crashSpeeds.empty());
    }

    Routine LandHardAndRespawn() {
        co_await HoldClimbRate(10, 4);
        co_await HoldLever(8, -1);
        // Exactly one crash: LandSoftly has already checked that none came before.
        EXPECT_THAT(crashSpeeds, testing::ElementsAre(testing::Gt(20)));
        EXPECT_EQ(craft.damage.State(), ZAVT_DamageState::Crashed);

        craft.damage.RespawnAtSpawn();
        co_await HoldLever(1, -1);
        EXPECT_EQ(craft.damage.State(), ZAVT_DamageState::Normal);
        // The box is 2 high, so at 1 its underside rests on the ground.
        EXPECT_THAT(craft.object.Position(), IsNear(Vec3(0, 1, 0), 0.02f));
    }

    TestAircraft& craft;
    ZAVT_Helicopter& heli = craft.heli;
    std::vector<float> crashSpeeds;
};

std::vector<float> FlySortieAt(double framesPerSecond) {
    TestWorld test;
    AddGround(test.scene);
    TestAircraft craft(test.scene, {{0, 1, 0}, Euler(0, 30, 0)});
    // Must come before Launch, or the engine would start with it and the cold start could not be
    // tested.
    Insider::SettingsOf(craft.engine).startOnAwake = false;
    craft.Launch();

    Pilot& pilot = craft.object.Add<Pilot>(craft);
    const StartedRoutine sortie = pilot.StartRoutine(pilot.FlySortie());
    while (sortie->state == RoutineProgress::State::Running) test.world.Advance(1 / framesPerSecond);
    EXPECT_EQ(sortie->state, RoutineProgress::State::Finished);
    return pilot.trace;
}

TEST(SortieTest, FliesFromColdStartToRespawnAlikeAtAnyFrameRate) {
    // Compares the floats exactly and the number of steps with them. A tolerance would hide a
    // dependence on the frame rate.
    EXPECT_TRUE(FlySortieAt(30) == FlySortieAt(144));
}

TEST(SortieTest, SteadyFlightAllocatesNothing) {
    TestWorld test;
    AddGround(test.scene);
    TestAircraft craft(test.scene, {{0, 20, 0}});
    craft.Launch();
    craft.input.SetCommandCollective(0.3f);
    craft.input.SetCommandCyclic({0.1f, 0.3f});
    test.RunFor(1);

    EXPECT_EQ(AllocationsDuring([&] { test.RunFor(10, 60); }), 0u);
    EXPECT_GT(craft.heli.GroundSpeed(), 10);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
