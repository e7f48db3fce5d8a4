/*
 * Measures what the feel layers add to a camera view, from bank roll and sway to collision and
 * shake. Two rigs follow one helicopter through the same steps, and Shift, Turn and Kick give the
 * difference between their views. That difference means something while both are in the same mode,
 * hence EnterBoth; tests that check the view directly switch the first rig alone. The last two
 * tests drive a ZAVT_CameraShake by itself, without a scene.
 */
#include <set>

#include "Tests/Runtime/Cameras/CameraRig.h"

namespace GravenfoldGames::ZAVT {
namespace {

/// Compares the rig with a second one that has no feel layers, so that what differs is the layers' work.
class CameraFeelTest : public CameraTest {
protected:
    CameraFeelTest() {
        plain.wiring.config = nullptr;
        plain.wiring.target = craft.heli;
        Step();
    }

    void EnterBoth(Mode mode) {
        // Set before Enter, because Enter also runs one step and both rigs must change mode in the
        // same frame. The tests count that step in their timings.
        plain.manager.SetMode(mode);
        Enter(mode);
    }

    // Puts both outside views on a level line behind the craft. An arm that shortens along it
    // leaves the view direction alone, so Turn still shows just the shake.
    void ViewFromDeadAstern() {
        for (CameraRig* rig : {static_cast<CameraRig*>(this), &plain}) {
            Insider::SettingsOf(rig->chase).anchorOffset = {0, 0, -10};
            Insider::SettingsOf(rig->orbit).restPitch = 0;
        }
    }

    void Accelerate(const Vec3& acceleration, int steps) {
        for (int i = 0; i < steps; ++i) {
            craft.body.AddAcceleration(acceleration);
            Step();
        }
    }

    Vec3 Shift() const { return View().position - plain.View().position; }
    float Kick() const { return cam.FieldOfView() - plain.cam.FieldOfView(); }

    /// Degrees about the view's own axes; good for small turns, which `AngleBetween` rounds away.
    Vec3 Turn() const {
        // For a small angle the vector part of a quaternion is the axis times half the angle in
        // radians. A turn of 1 degree about x has x = sin(0.5 degrees) = 0.008727, which comes
        // back as 1.000.
        const Quat turn = Inverse(plain.View().rotation) * View().rotation;
        return Vec3(turn.x, turn.y, turn.z) * 2.0f * RadToDeg;
    }

    /// Checks the turn against a shake of that amplitude at this instant.
    void ExpectShake(float amplitude) {
        // The waveform follows from the elapsed time and not from earlier calls, so a fresh shake
        // gives the unit turn for this instant. Near a zero crossing a missing shake would pass
        // too, hence the assertion.
        const Vec3 unit = ZAVT_CameraShake().Evaluate(*configAsset, 1, 0, world.Time().Elapsed()).euler;
        ASSERT_GT(glm::length(unit), 0.02f);
        EXPECT_THAT(Turn(), IsNear(unit * amplitude, 1e-4f + 0.01f * amplitude * glm::length(unit)));
    }

    void Crash(float speed) {
        Strike(craft.heli, speed);
        Step();
    }

    CameraRig plain{scene};
};

TEST_F(CameraFeelTest, TheDefaultsChangeNothing) {
    config.smoothness = config.cockpitHeadSway01 = config.idleAmplitude = 1;
    craft.object.SetRotation(Euler(10, 20, 30));
    for (const Mode mode : {Mode::Chase, Mode::Cockpit, Mode::Orbit}) {
        EnterBoth(mode);
        Accelerate({3, 2, 5}, 20);
        EXPECT_EQ(Shift(), Vec3(0));
        EXPECT_THAT(Turn(), IsNear(Vec3(0)));
        EXPECT_EQ(Kick(), 0);
    }
}

TEST_F(CameraFeelTest, AnOutsideViewRollsWithTheBankNotAgainstIt) {
    ViewFromDeadAstern();
    craft.object.SetRotation(Euler(0, 0, -20));
    ASSERT_LT(craft.object.WorldTransform().Right().y, 0);

    for (const auto& [mode, share] : {std::pair{Mode::Chase, 1.0f}, {Mode::Orbit, 0.5f}}) {
        config.bankRollFollow01 = share;
        Enter(mode);
        // Enter's step and these 24 make 25 * 0.02 = 0.5 s, the time given to Remaining. The
        // second mode is held to the same curve, so the roll must ease in from level again after a
        // change of mode.
        Step(24);
        EXPECT_NEAR(BankAngleOf(View()), 20 * share * (1 - Remaining(4, 0.5f)), 0.01f);
        RunFor(3);
        EXPECT_NEAR(BankAngleOf(View()), 20 * share, 0.01f);
        EXPECT_LT(View().Right().y, 0);
    }
}

TEST_F(CameraFeelTest, TheHorizonLockLevelsTheCockpitUnlessItLooksStraightUpOrDown) {
    const struct {
        float lock, pitch, roll, rollShown;
    } cases[] = {{0, 0, 30, 30}, {0.5f, 0, 30, 15}, {1, 0, 30, 0},   {1, 70, 30, 0},
                 {1, 0, 180, 0}, {1, 85, 30, 30},   {1, -90, 30, 30}};
    // At full, so that roll it added in the cockpit would show. Lock 0.5 leaves 30 * 0.5 = 15
    // degrees; at pitch 70 the lock still levels fully, at 85 it has let go.
    config.bankRollFollow01 = 1;
    for (const auto& [lock, pitch, roll, rollShown] : cases) {
        config.horizonLock01 = lock;
        craft.object.SetRotation(Euler(pitch, 40, roll));
        Enter(Mode::Cockpit);
        EXPECT_THAT(View().Up(), IsNear(Euler(pitch, 40, rollShown) * Axis::Up))
            << "lock " << lock << ", pitch " << pitch << ", roll " << roll;
    }
}

TEST_F(CameraFeelTest, SwaysAgainstAccelerationUpToALimit) {
    config.accelSwayGain = 0.1f;
    EnterBoth(Mode::Cockpit);
    // 2 * 0.1 gives 0.2 m to the left. The push of 10 below would give 1 m, but is held at 0.5 m.
    Accelerate({2, 0, 0}, 200);
    EXPECT_THAT(Shift(), IsNear(Vec3(-0.2f, 0, 0), 1e-3f));
    Accelerate({0, 0, 10}, 200);
    EXPECT_THAT(Shift(), IsNear(Vec3(0, 0, -0.5f), 1e-3f));

    // A new mode starts from rest: one frame takes it through both of the smoothing stages.
    EnterBoth(Mode::Chase);
    // The factor is 10 * 0.1 = 1 and not the 0.5 limit, which the sway has not reached after its
    // first stage. A limit applied before the smoothing would halve this value.
    EXPECT_NEAR(Shift().z, -(1 - Remaining(8, 0.02f)) * (1 - Remaining(4, 0.02f)), 1e-4f);
}

TEST_F(CameraFeelTest, KicksOnlyUnderAccelerationAlongTheNose) {
    config.fovKickGain = 1;
    // The nose now points along +x, so 5 of the push counts and the 7 along z is sideways.
    craft.object.SetRotation(Euler(0, 90, 0));
    Accelerate({5, 0, 7}, 200);
    EXPECT_NEAR(Kick(), 5, 0.01f);
    Accelerate({-5, 0, 0}, 10);
    EXPECT_THAT(Kick(), testing::AllOf(testing::Gt(2), testing::Lt(4)));
    // The kick ends at 0 and not at -5: backward acceleration does not narrow the view.
    Accelerate({-5, 0, 0}, 200);
    EXPECT_NEAR(Kick(), 0, 0.01f);
}

TEST_F(CameraFeelTest, TheArmKeepsOutsideViewsOutOfWallsAndLimitsTheirShake) {
    config.collisionEnabled = config.shakeEnabled = true;
    config.idleAmplitude = 1;
    ViewFromDeadAstern();
    craft.body.SetKinematic(true);
    SceneObject& wall = CreateCube(scene, "Wall", {.scale = {9, 9, 1}});

    for (const Mode mode : {Mode::Chase, Mode::Orbit}) {
        // The wall is 1 m thick, so its face is 6 m behind the craft and the arm stops 0.5 m short
        // of it. The range of 0.001 to 0.049 m demands a shake that moves the camera, but by
        // little.
        wall.SetPosition(Home - Vec3(0, 0, 6.5f));
        EnterBoth(mode);
        EXPECT_NEAR(glm::distance(Offset(), Vec3(0, 0, -5.5f)), 0.025f, 0.024f) << "in front of the wall, shaking";

        // With the face 0.5 m away the arm stands at 0.4 m and has no room left: the shake loses
        // its shift and keeps its full turn.
        wall.SetPosition(Home - Vec3(0, 0, 1));
        Step();
        EXPECT_THAT(Offset(), IsNear(Vec3(0, 0, -0.4f)));
        ExpectShake(1);
    }

    wall.SetPosition(Home + Vec3(0, 0, 1));
    EnterBoth(Mode::Cockpit);
    EXPECT_EQ(Shift(), Vec3(0));
    ExpectShake(1);
}

TEST_F(CameraFeelTest, ContinuousShakeAddsUpItsSources) {
    AddGround(scene);
    TestAircraft flying(scene, {{50, 6, 0}});
    flying.Launch();
    flying.body.SetLinearVelocity({0, 0, 20});
    manager.SetTarget(flying.heli);
    plain.manager.SetTarget(flying.heli);

    config.shakeEnabled = true;
    config.idleAmplitude = 0.1f;
    config.rpmAmplitude = 0.2f;
    config.speedAmplitude = 0.02f;
    config.groundWashAmplitude = 0.8f;
    const auto aloft = [&] { return 0.1f + 0.2f * flying.heli.RotorRPMNormalized() + 0.02f * flying.heli.Airspeed(); };
    Step(20);
    ASSERT_GT(flying.heli.RotorRPMNormalized(), 0.5f);
    // The wash fades linearly to 0 at a height of 10 m; at 6 m it would add 0.8 * (1 - 0.6) =
    // 0.32. Once the limit is 2 m, the craft is above it and the term drops out.
    ExpectShake(aloft() + 0.8f * (1 - flying.heli.AltitudeAGL() / 10));

    config.groundWashHeight = 2;
    Step();
    ExpectShake(aloft());
    const Vec3 alongOwnAxes = ZAVT_CameraShake().Evaluate(*configAsset, aloft(), 0, world.Time().Elapsed()).position;
    EXPECT_THAT(Shift(), IsNear(plain.View().TransformDirection(alongOwnAxes)));
}

TEST_F(CameraFeelTest, ACrashShakesByItsSpeedThroughChangesOfModeUntilItFadesOrTheAircraftRespawns) {
    // The impulse is speed / 50, capped at 1, so 20 gives 0.4. shakeEnabled is not set here: a
    // crash shakes at settings under which TheDefaultsChangeNothing sees no idle shake.
    for (const auto& [speed, impulse] : {std::pair{20.0f, 0.4f}, {50.0f, 1.0f}, {100.0f, 1.0f}}) {
        Crash(speed);
        ExpectShake(impulse * Remaining(3, 0.02f));
        EnterBoth(Mode::Orbit);
        // Crash and EnterBoth took a step each, so these 48 complete 50 * 0.02 = 1 s. The change
        // of mode must not restart the fading.
        Step(48);
        ExpectShake(impulse * Remaining(3, 1));

        craft.damage.RespawnAtSpawn();
        Step();
        EXPECT_EQ(Shift(), Vec3(0));
    }
}

TEST(CameraShakeTest, MovesEachAxisOnItsOwnWithinItsScale) {
    const ZAVT_CameraConfig config({});
    ZAVT_CameraShake shake;
    Vec3 farthest(0), mostTurned(0);
    for (int frame = 0; frame < 1200; ++frame) {
        const auto [position, euler] = shake.Evaluate(config, 1, 1 / 60.0f, frame / 60.0);
        farthest = glm::max(farthest, glm::abs(position));
        mostTurned = glm::max(mostTurned, glm::abs(euler));
    }

    std::vector<float> shares;
    for (int axis = 0; axis < 3; ++axis) shares.insert(shares.end(), {farthest[axis] / 0.03f, mostTurned[axis] / 0.4f});
    EXPECT_THAT(shares, testing::Each(testing::AllOf(testing::Gt(0.3f), testing::Lt(1.05f))));
    // Six different peaks show that no two axes follow the same signal.
    EXPECT_EQ(std::set(shares.begin(), shares.end()).size(), 6u);
}

TEST(CameraShakeTest, TheLargerImpulseWinsAndNothingCountsBelowZero) {
    const ZAVT_CameraConfig config({});
    const auto offset = [&](std::initializer_list<float> impulses, float continuous) {
        ZAVT_CameraShake shake;
        for (const float impulse : impulses) shake.AddImpulse(impulse);
        return shake.Evaluate(config, continuous, 0, 1.3).position;
    };
    // 0.8 and 0.2 count as 0.8, not 1, and -5 counts as 0. On the next line max(0.25, 0.5) + 0.25
    // = 0.75. The time step of 0 keeps impulses from fading, so exact equality holds.
    EXPECT_EQ(offset({0.8f, 0.2f}, -5), offset({}, 0.8f));
    EXPECT_EQ(offset({0.25f, 0.5f}, 0.25f), offset({}, 0.75f));
    EXPECT_EQ(offset({-1}, 0), Vec3(0));
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
