/*
 * Starts the built program on a desktop of its own, steers it with mouse and keys, and judges it
 * by what share of a screen rectangle has a given colour. A second world without a window, laid
 * out at the same size, supplies those rectangles. The tests wait by taking picture after picture
 * until a condition holds, and the checks that follow a wait read the picture that ended it.
 * Stored preferences and the exit status are checked beside the pictures. Two further fixtures
 * start the program with touch input, or under a file size limit.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Platform/UI/Slider.h"
#include "Runtime/UI/Widgets/ZAVT_VerticalSpeedWidget.h"
#include "Sample/Screens/Theme.h"
#include "Tests/EndToEnd/Desktop.h"
#include "Tests/Sample/SampleTest.h"
#include "Tests/Support/TemporaryDirectory.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using namespace std::chrono_literals;

// Alpha plays no part, and the bound is on the distance over all three channels together. An error
// of 0.03 in one channel passes, but 0.03 in each of the three makes about 0.052 and fails. The
// wanted colour is captured by value, so the predicate may outlive the argument.
auto Like(const Color& wanted) {
    return [wanted](const Color& c) {
        return glm::distance(Vec3(c.r, c.g, c.b), Vec3(wanted.r, wanted.g, wanted.b)) < 0.04f;
    };
}

// Things in the world are lit, so they are told by their hue.
bool IsLivery(const Color& c) {
    // Light scales the channels together, so ratios hold where absolute values would not; the
    // floor on red drops pixels too dark for a ratio to mean much. With red at 0.5, green and blue
    // must both stay below 0.2.
    return c.r > 0.3f && c.r > 2.5f * c.g && c.r > 2.5f * c.b;
}

bool IsPad(const Color& c) {
    // Green and blue must nearly agree and both stand clear of red: (0.3, 0.5, 0.52) passes, as
    // 0.5 is more than 0.45 and the two differ by 0.02.
    return c.g > 0.2f && c.g > 1.5f * c.r && std::abs(c.g - c.b) < 0.05f;
}

/// The real program, used from outside as a person would.
class FirstFlightTest : public testing::Test {
protected:
    /// Starts the program with these options, and with these preferences stored, through `wrapper` if one is given.
    explicit FirstFlightTest(std::vector<std::string> options = {}, const Json& stored = Json::object(),
                             std::vector<std::string> wrapper = {})
        : program(Launch(std::move(options), stored, std::move(wrapper))) {
        // The same size as the program gets through `--size`, so that a rectangle from the twin
        // can be used unchanged on the pictures.
        twin.world.Service<Screen>().SetSize(Desktop::Width, Desktop::Height);
        twin.Step();
    }

    // Runs while `program` is being initialised, so it may use `user` and `desktop`, which are
    // declared earlier, but nothing declared after them.
    std::vector<std::string> Launch(std::vector<std::string> options, const Json& stored,
                                    std::vector<std::string> wrapper) const {
        // With nothing to store no file is written at all, so the program meets a directory
        // without preferences, as on a first start.
        if (!stored.empty()) WriteJsonFile(user / "preferences.json", stored);
        std::vector<std::string> command{"SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                         "MESA_SHADER_CACHE_DISABLE=true"};
        // The wrapper goes between the environment settings and the program. For `sh -c` the
        // program's path thereby becomes `$0`, and all that follows becomes `$@`.
        command.insert(command.end(), wrapper.begin(), wrapper.end());
        command.insert(command.end(), {ZAVT_PROGRAM, "--size", fmt::format("{}x{}", Desktop::Width, Desktop::Height),
                                       "--user-dir", user.Path()});
        command.insert(command.end(), options.begin(), options.end());
        return desktop.Here(std::move(command));
    }

    // Asks the twin, which hears nothing of the clicks and keys sent to the program. Where an
    // element's place depends on its state, a test must bring the twin into that state first.
    Rect Where(std::initializer_list<std::string_view> trail) const {
        return PlacementOf(twin.Element(trail)).ScreenBounds();
    }

    /// Takes pictures until the condition holds. It gives up when the program has ended, or seems to hang.
    bool Eventually(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + 3min;
        while (std::chrono::steady_clock::now() < limit) {
            // Read before the picture and the condition, so that a program which ends in between
            // still gets one more round. The condition is thus judged at least once after the end,
            // which also lets a test wait for the exit itself.
            const bool ended = program.ExitStatus().has_value();
            desktop.TakePicture();
            if (condition()) return true;
            if (ended) break;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // More than half is enough, which leaves room for writing on the area. It judges the latest
    // picture and takes none, so it belongs inside `Eventually` or straight after it.
    bool Mostly(const Rect& area, const Color& color) const { return desktop.ShareOf(area, Like(color)) > 0.5f; }

    /// Stirs the mouse over a button until it lights up, which also shows that the cursor is free.
    bool PointAt(const Rect& button) {
        // The offset flips between -2 and 2 on both axes, so every round is a real movement. On
        // success the cursor rests within two pixels of the centre on each axis, and a click can
        // follow at once.
        float stir = 2.0f;
        return Eventually([&] {
            stir = -stir;
            desktop.MoveMouse(button.Center() + stir);
            return Mostly(button, Theme::Accent);
        });
    }

    // A missing file counts as an empty object, so a test can compare with `Json::object()` to say
    // that nothing has been saved.
    Json Stored() const {
        const auto file = user / "preferences.json";
        return exists(file) ? ReadJsonFile(file) : Json::object();
    }

    // The order of these members matters. `program` is built last because its command needs `user`
    // and `desktop`, and it is destroyed first, so that the program has ended before its display
    // and directory go.
    SampleWorld twin;  ///< the same scene without a window, to ask where things are
    TemporaryDirectory user;
    Desktop desktop;
    Process program;
};

/// With the mouse standing in for a finger, and the on-screen controls switched off.
class TouchWithoutControlsTest : public FirstFlightTest {
protected:
    TouchWithoutControlsTest()
        : FirstFlightTest({"--touch"},
                          {{"ZAVT_ControlsShown", 1}, {"ZAVT_MobileControlsEnabled", 0}, {"ZAVT_ControlScale", 2}}) {}
};

TEST_F(FirstFlightTest, ANewcomerClosesTheSheetTakesOffAndChangesASetting) {
    // Rectangles count from the bottom left: `below` covers the lowest 40 % of the window, and
    // `middle` runs from 20 % to 70 % of its height.
    const Rect middle{0.35f * Desktop::Width, 0.2f * Desktop::Height, 0.3f * Desktop::Width, 0.5f * Desktop::Height};
    const Rect below{0.3f * Desktop::Width, 0.0f, 0.4f * Desktop::Width, 0.4f * Desktop::Height};
    const auto climbShown = [&] {
        return desktop.ShareOf(Where({"VerticalSpeed"}), Like(UI::ZAVT_VerticalSpeedWidget::Settings{}.climbColor));
    };

    ASSERT_TRUE(Eventually([&] { return Mostly(Where({"CheatSheet", "Footer"}), Theme::Panel); })) << "the sheet opens";
    EXPECT_GT(desktop.ShareOf(Where({"CheatSheet", "Advice"}), [](const Color& c) { return c.r > 0.6f; }), 0.02f)
        << "there is writing on it";
    EXPECT_EQ(Stored(), Json::object());

    ASSERT_TRUE(PointAt(Where({"CheatSheet", "Fly"})));
    desktop.Click();
    ASSERT_TRUE(Eventually([&] {
        return desktop.ShareOf(middle, IsLivery) > 0.02f && desktop.ShareOf(below, IsPad) > 0.15f;
    })) << "a red helicopter stands on its pad";
    EXPECT_EQ(Stored(), (Json{{"ZAVT_ControlsShown", 1}}));

    // The lower half comes first, then the rectangle moves up by its own height to the upper half.
    // Earth below and sky above show a level horizon that is the right way up.
    Rect half = Where({"Horizon"});
    half.height *= 0.5f;
    EXPECT_TRUE(Mostly(half, Theme::Earth));
    half.y += half.height;
    EXPECT_TRUE(Mostly(half, Theme::Sky));
    EXPECT_EQ(climbShown(), 0.0f);

    // The key stays down for the whole wait, since the climb has to last until the pad has left
    // the picture.
    desktop.KeyDown("w");
    ASSERT_TRUE(Eventually([&] { return climbShown() > 0.02f && desktop.ShareOf(below, IsPad) < 0.01f; }))
        << "it climbs, and leaves the pad behind";
    EXPECT_GT(desktop.ShareOf(middle, IsLivery), 0.02f) << "the camera has come along";
    desktop.KeyUp("w");

    desktop.KeyDown("Escape");
    desktop.KeyUp("Escape");
    ASSERT_TRUE(PointAt(Where({"SettingsSheet", "Close"}))) << "the settings open";
    const Rect metric = Where({"Metric units", "Switch"});
    EXPECT_EQ(desktop.ShareOf(metric, Like(Theme::Accent)), 0.0f);
    desktop.MoveMouse(metric.Center());
    desktop.Click();
    ASSERT_TRUE(Eventually([&] { return desktop.ShareOf(metric, Like(Theme::Accent)) > 0.3f; })) << "the switch is on";

    // A program that the signal simply killed would report 128 + 15 = 143, so a status of 0 shows
    // that it caught the signal and ended by itself.
    program.Send(SIGTERM);
    ASSERT_TRUE(Eventually([&] { return program.ExitStatus().has_value(); }));
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_EQ(Stored(), (Json{{"ZAVT_ControlsShown", 1}, {"ZAVT_Units", 1}}));
}

/// Under a file size limit of 1024 bytes, which the stored preferences already pass, so that no save of them fits.
/// Standard error comes with the output that is read.
class FileSizeLimitTest : public FirstFlightTest {
protected:
    // The note alone has 2000 bytes, so any rewrite that keeps it is beyond the limit. `exec` puts
    // the program in the shell's place, so that signals and the exit status are the program's own.
    FileSizeLimitTest()
        : FirstFlightTest({}, {{"note", std::string(2000, 'x')}},
                          {"sh", "-c", R"(ulimit -f 1 && exec "$0" "$@" 2>&1)"}) {}
};

TEST_F(FileSizeLimitTest, ASettingThatCannotBeSavedIsToldOfAndTheFlightGoesOn) {
    // Kept as text and not as parsed JSON, so that the comparison at the end finds any changed
    // byte.
    const std::string stored = ReadFile(user / "preferences.json");
    ASSERT_TRUE(Eventually([&] { return Mostly(Where({"CheatSheet", "Footer"}), Theme::Panel); })) << "the sheet opens";
    ASSERT_TRUE(PointAt(Where({"CheatSheet", "Fly"})));
    desktop.Click();  // which stores that the sheet has been seen
    const Rect below{0.3f * Desktop::Width, 0.0f, 0.4f * Desktop::Width, 0.4f * Desktop::Height};
    ASSERT_TRUE(Eventually([&] { return desktop.ShareOf(below, IsPad) > 0.15f; })) << "the flight goes on";

    program.Send(SIGTERM);
    ASSERT_TRUE(Eventually([&] { return program.ExitStatus().has_value(); }));
    std::string output;
    for (std::string line; !(line = program.ReadLine()).empty();) output += line + '\n';
    if (program.ExitStatus() == 1 && output.find("ulimit") != std::string::npos) {
        GTEST_SKIP() << "This machine lets no process set a file size limit: " << output;
    }
    EXPECT_EQ(program.ExitStatus(), 0) << output;
    EXPECT_THAT(output, testing::ContainsRegex("preferences cannot be saved.*File too large.*preferences.json"));
    EXPECT_EQ(ReadFile(user / "preferences.json"), stored);
    // The one entry is the preferences file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(user.Path()), {}), 1) << "a draft is left";
}

TEST_F(TouchWithoutControlsTest, TheHelpAndSettingsIconsStillAnswerTheMouse) {
    ASSERT_TRUE(Eventually([&] { return desktop.ShareOf(Where({"Horizon"}), Like(Theme::Sky)) > 0.2f; }))
        << "the instruments are up";

    desktop.MoveMouse(Where({"SafeArea", "Help"}).Center());
    desktop.Click();
    ASSERT_TRUE(Eventually([&] { return Mostly(Where({"CheatSheet", "Footer"}), Theme::Panel); })) << "the sheet opens";
    ASSERT_TRUE(PointAt(Where({"CheatSheet", "Fly"})));
    desktop.Click();
    // Waits until the sheet is gone, so that the next click cannot land while it is still up.
    ASSERT_TRUE(Eventually([&] { return !Mostly(Where({"CheatSheet", "Footer"}), Theme::Panel); }));

    desktop.MoveMouse(Where({"SafeArea", "Settings"}).Center());
    desktop.Click();
    ASSERT_TRUE(PointAt(Where({"SettingsSheet", "Close"}))) << "the settings open";

    // At 150 % the thumb stands at the right end, and is taken by its outer edge.
    const Rect slider = Where({"Control size", "Slider"});
    // The last fifth of the slider: one that starts at 100 and is 200 wide gives 260 to 300. It
    // must show some accent before the drag, or finding none afterwards would prove nothing.
    const Rect rightEnd{slider.x + 0.8f * slider.width, slider.y, 0.2f * slider.width, slider.height};
    const auto lit = [&] { return desktop.ShareOf(rightEnd, Like(Theme::Accent)); };
    ASSERT_GT(lit(), 0.0f);
    // The twin was not given the stored preferences, so its slider is set to the same 2 by hand.
    // Otherwise its thumb would be looked for in the wrong place.
    twin.Element({"Control size", "Slider"}).Find<Slider>()->SetValueWithoutNotice(2.0f);
    // Two pixels in from the thumb's upper right corner, so the press still lands within its
    // bounds.
    desktop.MoveMouse(Where({"Control size", "Thumb"}).Max() - 2.0f);
    desktop.Press();
    desktop.MoveMouse(slider.Center());
    desktop.Release();
    EXPECT_TRUE(Eventually([&] { return lit() == 0.0f; })) << "it was dragged back to the middle";
}

}  // namespace

}  // namespace GravenfoldGames::ZAVT::Sample
