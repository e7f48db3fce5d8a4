/*
 * Checks how the manager chooses among three camera modes, blends between their poses and follows
 * its target. A test changes the manager, the wiring or the configuration, lets frames run and
 * compares the view with the spots expected for the aircraft. CurrentMode answers at once, whereas
 * the view catches up with the next frame, so a frame has to run before View is read.
 */
#include "Tests/Runtime/Cameras/CameraRig.h"

namespace GravenfoldGames::ZAVT {
namespace {

using testing::ElementsAre;

class CameraManagerTest : public CameraTest {
protected:
    std::vector<Mode> ToggleThrice() {
        std::vector<Mode> visited;
        for (int i = 0; i < 3; ++i) {
            manager.ToggleMode();
            visited.push_back(manager.CurrentMode());
        }
        return visited;
    }

    /// Whether a crash of that helicopter reaches the camera. The wreck is put back afterwards.
    bool FeelsCrashOf(Drifter& crashing) {
        // The camera must be at rest before the call, since a move of more than 1 mm counts as the
        // crash.
        const Vec3 before = View().position;
        Strike(crashing.heli, 50);
        Step(3);
        const bool moved = glm::distance(View().position, before) > 0.001f;
        // Respawning ends the shake and the step shows the calm view again, so that calls can
        // follow one another.
        crashing.damage.RespawnAtSpawn();
        Step();
        return moved;
    }
};

TEST_F(CameraManagerTest, CyclesThroughTheModesThatItHas) {
    EXPECT_THAT(ToggleThrice(), ElementsAre(Mode::Cockpit, Mode::Orbit, Mode::Chase));

    manager.SetMode(Mode::Cockpit);
    EXPECT_THAT((std::array{chase.IsEnabled(), cockpit.IsEnabled(), orbit.IsEnabled()}), ElementsAre(0, 1, 0));

    // A destroyed mode is skipped just like one whose wiring is null, as below: from Cockpit the
    // next is Chase.
    orbit.Destroy();
    Step();
    EXPECT_THAT(ToggleThrice(), ElementsAre(Mode::Chase, Mode::Cockpit, Mode::Chase));

    // With one mode left a toggle enters it again, which snaps the lagging camera into place.
    wiring.cockpit = nullptr;
    craft.object.SetPosition(Home + Vec3(50, 0, 0));
    EXPECT_THAT(ToggleThrice(), ElementsAre(Mode::Chase, Mode::Chase, Mode::Chase));
    Step();
    EXPECT_THAT(View().position, IsNear(ChaseSpot + Vec3(50, 0, 0)));
}

TEST_F(CameraManagerTest, SwitchesOncePerPressHoweverManyFramesSeeIt) {
    for (const Mode expected : {Mode::Cockpit, Mode::Orbit}) {
        craft.hands.cameraSwitchPressed = true;
        Frames(11, 1.0 / 144);
        EXPECT_EQ(manager.CurrentMode(), expected);
        // Without a release that a step gets to see, the next press would not count as a new one.
        craft.hands.cameraSwitchPressed = false;
        Step();
    }
}

TEST_F(CameraManagerTest, BlendsAlongItsCurve) {
    // 6 frames of 1/60 s are 0.2 of the blend. The default curve gives 0.104 there, no curve gives
    // 0.2 itself, and the line up to 4 is at 2 by half time but held at 1. The array copies the
    // default curve before the loop overwrites it.
    const struct {
        std::optional<Curve> curve;
        int frames;
        float weight;
    } cases[] = {{config.blendCurve, 6, 3 * 0.04f - 2 * 0.008f},
                 {config.blendCurve, 15, 0.5f},
                 {config.blendCurve, 30, 1},
                 {std::nullopt, 6, 0.2f},
                 {Curve::Line(0, 0, 1, 4), 15, 1}};

    Insider::SettingsOf(cockpit).cockpitFov = 40;
    const float chasePitch = std::atan2(4.0f, 10.0f) * RadToDeg;
    for (const auto& [curve, frames, weight] : cases) {
        SCOPED_TRACE(testing::Message() << frames << " frames, weight " << weight);
        // With no duration Enter cuts, so that each case starts from the pure chase view.
        config.blendDuration = 0;
        Enter(Mode::Chase);

        config.blendDuration = 0.5f;
        config.blendCurve = curve;
        manager.SetMode(Mode::Cockpit);
        Frames(frames);
        EXPECT_THAT(View().position, IsNear(Lerp(ChaseSpot, CockpitSpot, weight)));
        EXPECT_THAT(View().Forward(), IsNear(Euler(chasePitch * (1 - weight), 0, 0) * Axis::Forward));
        EXPECT_NEAR(cam.FieldOfView(), 60 - 20 * weight, 1e-3f);
    }
}

TEST_F(CameraManagerTest, ABlendWaitsForTimeRestartsFromWhatIsShownAndEndsWithItsDuration) {
    config.blendDuration = 0.5f;
    manager.SetMode(Mode::Cockpit);
    Frames(15);
    const Vec3 halfway = Lerp(ChaseSpot, CockpitSpot, 0.5f);

    world.Time().SetTimeScale(0);
    Frames(60);
    EXPECT_THAT(View().position, IsNear(halfway));

    world.Time().SetTimeScale(1);
    // The new blend starts from the pose shown, so 15 of its 30 frames cover half of the way from
    // there.
    manager.SetMode(Mode::Chase);
    Frames(15);
    EXPECT_THAT(View().position, IsNear(Lerp(halfway, ChaseSpot, 0.5f)));

    // One frame at duration 0 must end the blend for good. Otherwise the restored 0.5 s would pick
    // it up again at 17 of 30 frames.
    config.blendDuration = 0;
    Frames(1);
    config.blendDuration = 0.5f;
    Frames(1);
    EXPECT_THAT(View().position, IsNear(ChaseSpot));
}

TEST_F(CameraManagerTest, CutsToItsFirstTargetAndBlendsToTheNext) {
    CameraRig fresh(scene);
    fresh.config.blendDuration = 0.5f;
    fresh.wiring.startMode = Mode::Cockpit;
    fresh.wiring.target = craft.heli;
    Frames(1);
    EXPECT_THAT(fresh.View().position, IsNear(CockpitSpot));

    Drifter other(scene, Home + Vec3(100, 0, 0));
    // SetTarget returns to the start mode, so Orbit does not last. No frame runs in between, so
    // the blend sets out from the first cockpit: half of 100 m is 50.
    fresh.manager.SetMode(Mode::Orbit);
    fresh.manager.SetTarget(other.heli);
    Frames(15);
    EXPECT_EQ(fresh.manager.CurrentMode(), Mode::Cockpit);
    EXPECT_THAT(fresh.View().position, IsNear(CockpitSpot + Vec3(50, 0, 0), 1e-3f));
}

TEST_F(CameraManagerTest, HearsOnlyItsOwnTargetAndOnlyWhileEnabled) {
    Drifter other(scene, Home + Vec3(100, 0, 0));
    EXPECT_TRUE(FeelsCrashOf(craft));
    EXPECT_FALSE(FeelsCrashOf(other));

    manager.SetTarget(other.heli);
    craft.hands.cameraSwitchPressed = true;
    Step(2);
    EXPECT_EQ(manager.CurrentMode(), Mode::Chase);
    EXPECT_FALSE(FeelsCrashOf(craft));
    EXPECT_TRUE(FeelsCrashOf(other));

    const Vec3 calm = View().position;
    // A crash during this time is lost, not saved up; the exact comparison would catch even a
    // faint shake after the manager is enabled again.
    manager.SetEnabled(false);
    Strike(other.heli, 50);
    Step();
    manager.SetEnabled(true);
    Step(3);
    EXPECT_EQ(View().position, calm);

    other.damage.RespawnAtSpawn();
    EXPECT_TRUE(FeelsCrashOf(other));
}

TEST_F(CameraManagerTest, WithoutAConfigurationItCutsAndIgnoresCrashes) {
    config.blendDuration = 0.5f;
    manager.SetMode(Mode::Cockpit);
    Frames(3);
    // Losing the configuration 3 frames into a blend of 30 ends it at once, in the mode it was
    // heading for.
    wiring.config = nullptr;
    Frames(1);
    EXPECT_THAT(View().position, IsNear(CockpitSpot));

    Enter(Mode::Chase);
    EXPECT_THAT(View().position, IsNear(ChaseSpot));
    EXPECT_FALSE(FeelsCrashOf(craft));
}

TEST(CameraLossTest, TheCameraStaysPutWhenSomethingItNeedsGoesInFlight) {
    const struct {
        const char* name;
        void (*lose)(CameraRig&, Drifter&);
        bool stays;
    } cases[] = {
        {"no target", [](CameraRig& rig, Drifter&) { rig.manager.SetTarget(nullptr); }, true},
        {"dead target", [](CameraRig&, Drifter& craft) { craft.object.Destroy(); }, true},
        {"dead mode", [](CameraRig& rig, Drifter&) { rig.orbit.Destroy(); }, true},
        {"dead camera", [](CameraRig& rig, Drifter&) { rig.cam.Destroy(); }, true},
        {"no such mode",
         [](CameraRig& rig, Drifter&) {
             // CurrentMode reports the mode asked for even with nothing wired for it, while the
             // view holds still.
             rig.wiring.cockpit = nullptr;
             rig.manager.SetMode(Mode::Cockpit);
             EXPECT_EQ(rig.manager.CurrentMode(), Mode::Cockpit);
         },
         true},
        {"dead input", [](CameraRig&, Drifter& craft) { craft.input.Destroy(); }, false},
        {"no configuration", [](CameraRig& rig, Drifter&) { rig.wiring.config = nullptr; }, false},
    };
    // Without input or configuration the camera must go on following, hence their false. The other
    // losses freeze it.
    for (const auto& [name, lose, stays] : cases) {
        TestWorld test;
        CameraRig rig(test.scene);
        Drifter craft(test.scene, {0, 100, 0});
        rig.config.collisionEnabled = true;
        rig.wiring.startMode = Mode::Orbit;
        rig.wiring.target = craft.heli;
        test.Step();
        craft.body.SetLinearVelocity({0, 0, 20});
        test.Step(10);

        lose(rig, craft);
        // Lets the loss take effect before the position is noted. At 20 m/s the craft covers 4 m
        // in the ten steps after that, so a camera that still follows cannot compare equal.
        test.Step();
        const Vec3 before = rig.View().position;
        test.Step(10);
        EXPECT_EQ(rig.View().position == before, stays) << name;
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
