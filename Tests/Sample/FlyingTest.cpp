/*
 * Steers the sample aircraft with key states, and in two cases the mouse, then judges the flight
 * by what the aircraft and the scene report. CruiseTo and LandOn form a closed loop: they read the
 * player's pose and speed, turn the errors into a fresh KeyboardState and hold it for one
 * ReactionTime before looking again. Order matters, as a landing begins where the last cruise
 * ended. GroundChecker rides along as a scene component and gathers mismatches during the physics
 * steps, which its test reads after the flight.
 */
#include <bit>

#include "Platform/Media/ParticleEmitter.h"
#include "Platform/Media/SoundSource.h"
#include "Tests/Runtime/TestAircraft.h"
#include "Tests/Sample/SampleTest.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

using namespace Layout;

/// Flies as a person at the keyboard does: keys are down or up, and change only five times a second.
class FlyingTest : public SampleTest {
protected:
    static constexpr double ReactionTime = 0.2;  // s

    /// Holds forward, steers with the pedals, and answers whether it got there within a minute.
    bool CruiseTo(const Vec3& waypoint) {
        // Gives up after about 300 decisions, 0.2 s apart. The up arrow stays pressed throughout,
        // so the aircraft passes the waypoint at speed rather than stopping there.
        for (double time = 0.0; time < 60.0; time += ReactionTime) {
            const Vec3 ahead = InHeadingFrame(waypoint - SkidsOf(player));
            // Only the horizontal distance counts, so arriving at the wrong height still answers
            // true.
            if (HorizontalLength(ahead) < 50.0f) return true;

            KeyboardState keys{Key::UpArrow};
            // The angle is the bearing error: 0 dead ahead, positive to the right. For ahead =
            // (10, 0, 10) it is 45 degrees, past the 10 tolerated, so D goes down.
            Steer(keys, std::atan2(ahead.x, ahead.z) * RadToDeg, 10.0f, Key::D, Key::A);
            Climb(keys, Clamp(0.3f * ahead.y, -4.0f, 4.0f));
            Hold(keys, ReactionTime);
        }
        return false;
    }

    /// Edges over the pad and lets itself down, then takes its hands off.
    void LandOn(const Vec3& pad) {
        // Running out of the 90 s is not reported; the caller has to check where the skids ended
        // up.
        for (double time = 0.0; time < 90.0; time += ReactionTime) {
            const Vec3 ahead = InHeadingFrame(pad - SkidsOf(player));
            const bool overhead = HorizontalLength(ahead) < 4.0f;
            if (overhead && -ahead.y < 0.5f) break;

            KeyboardState keys;
            // The wanted speed shrinks with the distance, so the aircraft brakes as it nears the
            // pad. At 20 m off it wants 5 m/s, and from 40 m on the cap of 10 applies. The current
            // velocity is taken off to leave the part still to be gained or lost.
            const Vec3 lacking =
                ClampLength(0.25f * ahead, 10.0f) - InHeadingFrame(player.RigidBody()->LinearVelocity());
            Steer(keys, lacking.x, 0.7f, Key::RightArrow, Key::LeftArrow);
            Steer(keys, lacking.z, 0.7f, Key::UpArrow, Key::DownArrow);
            // The sum is zero 22 m above the pad, so that height is held until the pad is within 4
            // m sideways; only then does it sink.
            Climb(keys, overhead ? -2.0f : Clamp(0.3f * (ahead.y + 22.0f), -3.0f, 3.0f));
            Hold(keys, ReactionTime);
        }
        RunFor(5.0);
    }

    /// How many loops are playing, and particles are alive, on the player's aircraft.
    std::pair<int, std::size_t> LoopsAndParticles() const {
        std::pair<int, std::size_t> found{};
        player.Object().ForEachInTree<SoundSource>(Include::Inactive, [&](auto& it) { found.first += it.IsPlaying(); });
        player.Object().ForEachInTree<ParticleEmitter>(Include::Inactive,
                                                       [&](auto& it) { found.second += it.Particles().size(); });
        return found;
    }

private:
    // Turns by the heading alone, so pitch and roll do not tilt the result: x is to the right, y
    // straight up, z ahead.
    Vec3 InHeadingFrame(const Vec3& vector) const { return Euler(0, -player.Heading(), 0) * vector; }

    static void Steer(KeyboardState& keys, float error, float tolerated, Key more, Key less) {
        // Adds at most one key and clears none, so calls for several axes can share one state.
        // Within the tolerance neither key goes down, which avoids flicking between the two.
        if (std::abs(error) > tolerated) keys.Set(error > 0.0f ? more : less, true);
    }

    void Climb(KeyboardState& keys, float rate) const {
        Steer(keys, rate - player.VerticalSpeed(), 0.8f, Key::W, Key::S);
    }
};

/// In each physics step, asks every aircraft for the ground below its middle and below its rotors, as their probes
/// do, and compares each answer, to the last bit, with casts through the whole world.
class GroundChecker final : public Component {
public:
    void OnPhysicsStep() override {
        const Physics& physics = GetScene().Service<Physics>();
        for (const auto& heli : GetScene().FindAll<ZAVT_Helicopter>(Include::ActiveOnly)) {
            // The centre of mass is read from the body, so an aircraft without one is passed over.
            if (!heli->RigidBody()) continue;
            Check(physics, *heli, heli->RigidBody()->WorldCenterOfMass(), 1000.0f, AllLayers);
            heli->Object().ForEachInTree<ZAVT_Rotor>(Include::ActiveOnly, [&](const ZAVT_Rotor& rotor) {
                Check(physics, *heli, rotor.Object().Position(), 15.0f, MaskOfLayer(0));
            });
        }
    }

    int compared = 0;
    std::vector<std::string> mismatches;

private:
    void Check(const Physics& physics, const ZAVT_Helicopter& heli, const Vec3& origin, float reach, LayerMask layers) {
        const auto found = heli.DistanceToGround(origin, reach, layers);
        const auto expected = GroundByWholeWorldCasts(physics, heli.Object(), origin, reach, layers);
        const auto bits = [](std::optional<float> height) {
            // As integers, 0.0 and -0.0 differ and a NaN equals its own copy, neither of which
            // holds for floats. Two misses, both nullopt, agree; a hit and a miss do not.
            return height ? std::optional(std::bit_cast<std::uint32_t>(*height)) : std::nullopt;
        };
        ++compared;
        if (bits(found) != bits(expected)) {
            mismatches.push_back(heli.Object().Name() + " after " + std::to_string(compared) + " probes, reach " +
                                 std::to_string(reach));
        }
    }
};

TEST_F(FlyingTest, EveryAircraftFindsTheGroundJustAsCastsThroughTheWholeWorldDo) {
    const GroundChecker& checker = scene.CreateObject("GroundChecker").Add<GroundChecker>();
    Hold({Key::W}, 4.0);
    for (const Vec3& corner : {Vec3(300, 60, 0), Vec3(0, 30, -60)}) ASSERT_TRUE(CruiseTo(corner));
    Hold({Key::S}, 6.0);

    // Without this floor, an empty list would also pass if the checker had hardly run.
    EXPECT_GT(checker.compared, 3000);
    EXPECT_THAT(checker.mismatches, testing::IsEmpty());
}

TEST_F(FlyingTest, KeysAloneFlyACircuitAndLandOnThePadAndOnTheRoof) {
    Hold({Key::W}, 4.0);
    EXPECT_GT(player.AltitudeAGL(), 10.0f);
    Hold({Key::D}, 2.0);
    RunFor(1.0);
    EXPECT_THAT(player.Heading(), testing::AllOf(testing::Gt(45.0f), testing::Lt(110.0f)));

    for (const Vec3& corner : {Vec3(300, 60, 0), Vec3(300, 60, -300), Vec3(0, 50, -300), Vec3(0, 30, -60)}) {
        ASSERT_TRUE(CruiseTo(corner));
        EXPECT_GT(player.GroundSpeed(), 18.0f);
    }
    for (const Vec3& pad : {HomePad, RoofPad}) {
        LandOn(pad);
        EXPECT_THAT(SkidsOf(player), IsNear(pad, 0.7f * PadRadius));
        EXPECT_NEAR(SkidsOf(player).y, pad.y, 0.05f);
        EXPECT_LT(player.Airspeed(), 0.05f);
    }
    EXPECT_EQ(crashes + respawns, 0);
}

TEST_F(FlyingTest, AWreckIsStillAndQuietUntilTheRestartKey) {
    Hold({Key::W}, 5.0);
    Hold({Key::S, Key::RightArrow, Key::DownArrow}, 14.0);
    ASSERT_EQ(crashes, 1);
    // Gives the wreck time to settle, since the pose read next is the one it has to keep.
    RunFor(5.0);

    const SceneObject& blades = *player.Object().FindDescendant("Blades");
    // A copy, while blades stays a reference: the later calls read the new pose and compare it
    // with this one.
    const Transform rest = blades.WorldTransform();
    Hold({Key::W, Key::D, Key::LeftArrow}, 3.0);
    EXPECT_THAT(blades.Position(), IsNear(rest.position, 0.02f));
    EXPECT_LT(AngleBetween(blades.Rotation(), rest.rotation), 1.0f);
    EXPECT_THAT(LoopsAndParticles(), testing::Pair(0, 0));

    Tap(Key::R);
    EXPECT_THAT(SkidsOf(player), IsNear(HomePad, 0.05f));
    Hold({Key::W}, 3.0);
    EXPECT_GT(player.AltitudeAGL(), 5.0f);
    EXPECT_THAT(LoopsAndParticles(), testing::Pair(3, testing::Gt(0)));
}

TEST_F(FlyingTest, HandsOffItStaysOnItsPad) {
    EXPECT_THAT(player.RigidBody()->LocalCenterOfMass(), IsNear(Vec3(0.0f), 0.005f)) << "the mast is over the origin";
    RunFor(120.0);
    EXPECT_EQ(player.EngineState(), ZAVT_EngineState::Running);
    EXPECT_THAT(SkidsOf(player), IsNear(HomePad, 0.02f));
    EXPECT_LT(AngleBetween(player.Attitude(), IdentityRotation), 0.5f);
}

TEST(SamplePadTest, LeaningWithTheLeverReleasedLeavesItOnItsPad) {
    const struct {
        const char* name;
        KeyboardState keys;  // held for a second
        Vec2 mouse;          // counts, in one frame
    } leans[] = {
        {"forward", {Key::UpArrow}, {}},  {"back", {Key::DownArrow}, {}},  {"left", {Key::LeftArrow}, {}},
        {"right", {Key::RightArrow}, {}}, {"mouse forward", {}, {0, 200}}, {"mouse right", {}, {200, 0}},
    };
    for (const auto& [name, keys, counts] : leans) {
        SCOPED_TRACE(name);
        // A new world for each lean, so that drift from one cannot add to the next.
        SampleWorld sample;
        Mouse& mouse = sample.devices.Add<Mouse>();
        mouse.Queue({.delta = counts});
        sample.Hold(keys, 1.0);
        sample.RunFor(5.0);
        EXPECT_LT(HorizontalLength(SampleWorld::SkidsOf(sample.player) - HomePad), 1.0f);
        EXPECT_EQ(sample.crashes, 0);
    }
}

TEST_F(FlyingTest, HandsOffInTheAirItLevelsSinksGentlyAndLandsUnharmed) {
    // Yaw 90 faces +x and 270 faces -x, so with a velocity of +15 in x the last case flies tail
    // first.
    const struct {
        const char* name;
        float height;
        Vec3 velocity;
        Quat attitude;
    } cases[] = {
        {"a high hover", 300, {}, IdentityRotation},
        {"full speed, low down", 5, {35, 0, 0}, Euler(21, 90, 0)},
        {"a steep bank", 60, {10, 0, 0}, Euler(-20, 0, -50)},
        {"backward", 20, {15, 0, 0}, Euler(-21, 270, 0)},
    };
    for (const auto& [name, height, velocity, attitude] : cases) {
        SCOPED_TRACE(name);
        Launch(RunwayCenter + Vec3(-300, height, 0), velocity, attitude);
        RunFor(3.0);
        EXPECT_LT(std::hypot(player.PitchAngle(), player.RollAngle()), 2.0f);

        float fastestSink = 0.0f;
        // 180 s in steps of 0.02 s. From 300 m, being grounded by then takes a mean sink above 1.6
        // m/s, while the fastest may not pass 5. Stepping singly lets that peak be seen.
        for (int step = 0; step < 9000; ++step) {
            Step();
            fastestSink = std::max(fastestSink, -player.VerticalSpeed());
        }
        EXPECT_LE(fastestSink, 5.0f);
        EXPECT_TRUE(player.IsGrounded());
        EXPECT_LT(player.Airspeed(), 0.05f);
        EXPECT_EQ(crashes + respawns, 0);
    }
}

TEST_F(FlyingTest, ForwardCyclicAloneHoldsItsHeight) {
    Launch({-600, 60, -600});
    Hold({Key::UpArrow}, 25.0);
    EXPECT_GT(player.GroundSpeed(), 28.0f);
    EXPECT_NEAR(SkidsOf(player).y, 60.0f, 20.0f);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
