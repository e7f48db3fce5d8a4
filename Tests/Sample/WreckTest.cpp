/*
 * Crashes the sample's helicopter and reads the wreck off the instrument labels, then resets it
 * and flies again. The label texts are gathered from visible elements, so a check covers what the
 * pilot sees as well as the player's own state.
 */
#include "Tests/Sample/SampleTest.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

using namespace Layout;
using testing::Contains;

/// What a pilot reads off the screens: the texts of every element that can be seen below one.
class WreckTest : public SampleTest {
protected:
    std::vector<std::string> TextsOn(std::initializer_list<std::string_view> trail) const {
        std::vector<std::string> texts;
        Element(trail).ForEachInTree<Label>(Include::ActiveOnly, [&](const Label& label) {
            if (label.Tint().a > 0.0f) texts.push_back(label.Text());
        });
        return texts;
    }

    /// Straight down onto the apron, far faster than any landing.
    void Crash() {
        // At 25 m/s the 30 m take at most about 1.2 s, so the two seconds below leave time for the
        // impact to be counted.
        Launch(ApronCenter + Axis::Up * 30.0f, Axis::Down * 25.0f);
        RunFor(2.0);
        ASSERT_EQ(crashes, 1);
    }
};

TEST_F(WreckTest, AWreckShowsAStoppedAircraft) {
    Crash();
    const struct {
        const char* instrument;
        testing::Matcher<std::vector<std::string>> reads;
    } stopped[] = {{"EngineState", testing::AnyOf(Contains("STOP"), Contains("OFF"))},
                   {"RotorRpm", Contains("0")},
                   {"Torque", Contains("0")}};
    // The second hold comes after the first pass has tapped E, so its readings also cover a wreck
    // that was asked to start.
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
    Hold({Key::W}, 2.0);
    EXPECT_GT(player.AltitudeAGL(), 5.0f) << "it flies again at once";
    // Contains compares whole texts: a label reading 100 passes here, a bare 0 does not.
    EXPECT_THAT(TextsOn({"RotorRpm"}), testing::Not(Contains("0")));
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
