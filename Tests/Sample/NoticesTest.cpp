/*
 * Checks the screen texts against the state of the aircraft behind them. TextsOn walks the
 * interface below a named element and gathers the labels in sight, and Notice joins those of the
 * notice board into lines. The tests bring about wrecks, restarts and flights near the edge, let
 * frames pass with Hold, Tap, RunFor or Step, and then read. The fixture's own world serves for
 * this, except where a rigid body is destroyed.
 */
#include "Runtime/Core/ZAVT_BoundaryZone.h"
#include "Tests/Sample/SampleTest.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

using namespace Layout;
using testing::Contains;
using testing::HasSubstr;

/// What a pilot reads off the screens.
class NoticesTest : public SampleTest {
protected:
    /// The texts of every element that can be seen below the one at the end of the trail.
    std::vector<std::string> TextsOn(std::initializer_list<std::string_view> trail) const {
        return TextsOn(trail, *this);
    }

    /// Those of another sample.
    static std::vector<std::string> TextsOn(std::initializer_list<std::string_view> trail, const SampleWorld& sample) {
        std::vector<std::string> texts;
        sample.Element(trail).ForEachInTree<Label>(Include::ActiveOnly, [&](const Label& label) {
            // A label at alpha 0 is still active in the tree, so being active does not prove that
            // it can be seen.
            if (label.Tint().a > 0.0f) texts.push_back(label.Text());
        });
        return texts;
    }

    /// Its lines, each ended by a line break.
    std::string Notice() const {
        // Stays empty when no label shows, which the tests take as no notice.
        std::string all;
        for (const std::string& line : TextsOn({"Notice"})) all += line + "\n";
        return all;
    }

    /// Straight down onto the apron on a lowered lever, far faster than any landing.
    void Crash() {
        // 30 m at 25 m/s takes about 1.2 s, so the impact falls within the 2 s hold.
        Launch(ApronCenter + Axis::Up * 30.0f, Axis::Down * 25.0f);
        Hold({Key::S}, 2.0);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(crashes, 1);
    }
};

TEST_F(NoticesTest, AWreckShowsAStoppedAircraft) {
    Crash();
    // Contains compares whole label texts, so "0" is not met by "10" or "100".
    const struct {
        const char* instrument;
        testing::Matcher<std::vector<std::string>> reads;
    } stopped[] = {{"EngineState", testing::AnyOf(Contains("STOP"), Contains("OFF"))},
                   {"RotorRpm", Contains("0")},
                   {"Torque", Contains("0")}};
    // Looked at after 4 s and again 12 s later, with the up key held, so that a value creeping
    // back is caught.
    for (const float seconds : {4.0f, 12.0f}) {
        Hold({Key::W}, seconds);
        for (const auto& [instrument, reads] : stopped) EXPECT_THAT(TextsOn({instrument}), reads) << instrument;
        EXPECT_EQ(player.TorquePercent(), 0.0f) << "the torque no longer follows the lever";

        Tap(Key::E);
        EXPECT_THAT(player.EngineState(), testing::AnyOf(ZAVT_EngineState::Shutdown, ZAVT_EngineState::Off))
            << "a wreck's engine does not start";
    }

    Tap(Key::R);
    EXPECT_THAT(TextsOn({"EngineState"}), Contains("RUN"));
    Hold({Key::W}, 3.0);
    EXPECT_GT(player.AltitudeAGL(), 5.0f) << "it flies again at once, as it did at the start";
    EXPECT_THAT(TextsOn({"RotorRpm"}), testing::Not(Contains("0")));
}

TEST_F(NoticesTest, TheFrameOfARestartShowsTheAircraftAsItStandsOnItsPad) {
    const ZAVT_Damage& damage = *player.Object().Find<ZAVT_Damage>();
    // Both at(0) and stoi throw when the readout shows no number, which gtest reports as a failure
    // of the test.
    const auto headingOnScreen = [&] { return std::stoi(TextsOn({"Compass", "Readout"}).at(0)); };
    const auto headingOfThePose = [&] {
        const Vec3 forward = player.Object().Rotation() * Axis::Forward;
        const int degrees = static_cast<int>(std::lround(std::atan2(forward.x, forward.z) * RadToDeg));
        // The angle runs from -180 to 180; adding 360 before the modulo turns -90 into 270, and
        // 360 comes out as 0.
        return (degrees + 360) % 360;
    };

    const struct {
        const char* before;
        bool wrecked;
    } cases[] = {{"a wreck", true}, {"a flight", false}};
    for (const auto& [before, wrecked] : cases) {
        SCOPED_TRACE(before);
        const Quat turned = Euler(0.0f, 120.0f, 0.0f);
        if (wrecked) {
            Launch(ApronCenter + Axis::Up * 30.0f, Axis::Down * 25.0f, turned);
            Hold({Key::S}, 2.0);
            ASSERT_EQ(damage.State(), ZAVT_DamageState::Crashed);
        } else {
            Launch(ApronCenter + Axis::Up * 30.0f, {}, turned);
            Hold({Key::W}, 1.0);
        }
        ASSERT_EQ(headingOnScreen(), 120);

        // Queued by hand, not with Tap, so that stepping can stop at the very frame in which the
        // pose jumps.
        keyboard.Queue({Key::R});
        const Vec3 away = SkidsOf(player);
        // Ends once the skids are 1 m or more from where they were, or after ten frames. The
        // checks below read the screen without another Step, so a display that lags one frame
        // behind the pose would fail them.
        for (int frame = 0; frame < 10 && glm::distance(SkidsOf(player), away) < 1.0f; ++frame) Step();
        keyboard.Queue({});
        ASSERT_GT(glm::distance(SkidsOf(player), away), 1.0f) << "R puts it back on its pad";

        EXPECT_EQ(headingOnScreen(), headingOfThePose());
        EXPECT_THAT(TextsOn({"EngineState"}), Contains("RUN"));
        EXPECT_EQ(player.EngineState(), ZAVT_EngineState::Running);
        RunFor(1.0);
    }
}

TEST_F(NoticesTest, AWreckThatClearsItselfAwayFliesOnAsBefore) {
    ZAVT_Helicopter& circuit = *sample.circuit;
    const ZAVT_Damage& damage = *circuit.Object().Find<ZAVT_Damage>();
    // Launch serves the player, so this aircraft gets the same fall by hand. SetPose places the
    // object's origin, which lies SkidDrop above the skids.
    circuit.Object().SetPose(ApronCenter + Axis::Up * (30.0f + Airframe::SkidDrop), IdentityRotation);
    circuit.RigidBody()->SetLinearVelocity(Axis::Down * 25.0f);
    RunFor(2.0);
    ASSERT_EQ(damage.State(), ZAVT_DamageState::Crashed);
    EXPECT_EQ(circuit.EngineState(), ZAVT_EngineState::Shutdown);

    // No key is pressed: this aircraft has to come back by itself.
    RunFor(10.0);
    EXPECT_EQ(damage.State(), ZAVT_DamageState::Normal);
    EXPECT_EQ(circuit.EngineState(), ZAVT_EngineState::Running);
    EXPECT_GT(circuit.AltitudeAGL(), 10.0f);
}

TEST_F(NoticesTest, AWreckSaysHowToStartAgain) {
    EXPECT_EQ(Notice(), "");
    Crash();
    for (const char* way : {"CRASHED", "R", "Select", "Restart"}) EXPECT_THAT(Notice(), HasSubstr(way));
    Tap(Key::R);
    EXPECT_EQ(Notice(), "");
}

TEST_F(NoticesTest, TheEdgeOfTheFlyingAreaIsSeenComingAndLeavingItIsExplained) {
    const float nearEdge = FlyingReach - 15.0f;
    // A null title stands for no notice. At 30 m/s the 15 m from nearEdge to the edge take 0.5 s,
    // well inside the 1.5 s that a case is given.
    const struct {
        Vec3 from, velocity;
        const char* title;
    } cases[] = {
        {{0, 300, 0}, {}, nullptr},
        {{0, Ceiling - 150, 0}, {}, "CEILING AHEAD"},
        {{FlyingReach - 120, 60, 200}, {}, "EDGE OF THE FLYING AREA"},
        {{-300, 80, -(FlyingReach - 60)}, {}, "EDGE OF THE FLYING AREA"},
        {{nearEdge, 3, 0}, {30, 0, 0}, "LEFT THE FLYING AREA"},
        {{0, Ceiling - 8, 0}, {0, 12, 0}, "LEFT THE FLYING AREA"},
        {LakeCenter + Vec3(0, 3, 0), {0, -3, 0}, "DITCHED IN THE LAKE"},
    };
    Launch({0, Ceiling - 150, 0});
    RunFor(0.5);
    // The notice rounds to tens, so 474 ft would read 470. Half of ten and a little slack make the
    // 5.01 allowed below.
    const float feetLeft = (Ceiling - player.RigidBody()->Position().y) / 0.3048f;
    // to the nearest ten
    EXPECT_NEAR(std::stof(Notice().substr(Notice().find('\n') + 1)), feetLeft, 5.01f);
    EXPECT_THAT(Notice(), HasSubstr(" ft further"));

    for (const auto& [from, velocity, title] : cases) {
        SCOPED_TRACE(testing::PrintToString(from));
        Launch(from, velocity);
        RunFor(1.5);
        if (title) {
            EXPECT_THAT(Notice(), testing::StartsWith(std::string(title) + "\n"));
        } else {
            EXPECT_EQ(Notice(), "");
        }
    }

    // Follows on from the ditching in the last case: the aircraft is back on its pad by now, and
    // neither that nor leaving the area has counted as a crash.
    RunFor(10.0);
    EXPECT_THAT(SkidsOf(player), IsNear(HomePad, 0.5f));
    EXPECT_EQ(Notice(), "") << "the notice was a short one";
    EXPECT_EQ(crashes, 0);
}

TEST_F(NoticesTest, GoOnWithoutTheAircraftsRigidBody) {
    const struct {
        bool wrecked;
        testing::Matcher<std::vector<std::string>> reads;
    } cases[] = {{false, testing::IsEmpty()}, {true, Contains("CRASHED")}};
    for (const auto& [wrecked, reads] : cases) {
        SCOPED_TRACE(wrecked ? "a wreck" : "near the ceiling");
        // A world of its own for each case, since the body is destroyed in it.
        SampleWorld fresh;
        if (wrecked) {
            fresh.Launch(ApronCenter + Axis::Up * 30.0f, Axis::Down * 25.0f);
            fresh.Hold({Key::S}, 2.0);
        } else {
            fresh.Launch({0, Ceiling - 150, 0});
            fresh.RunFor(0.5);
        }
        // A notice has to be up first, or finding none later would prove nothing.
        ASSERT_THAT(TextsOn({"Notice"}, fresh), testing::Not(testing::IsEmpty()));

        fresh.player.RigidBody()->Destroy();
        fresh.RunFor(1.0);
        // Without a body the board cannot tell how near the edge is, but a wreck is still a wreck.
        EXPECT_THAT(TextsOn({"Notice"}, fresh), reads);
        EXPECT_THAT(fresh.TakeProblems(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
