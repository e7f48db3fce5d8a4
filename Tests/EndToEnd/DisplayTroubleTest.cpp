#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "Tests/EndToEnd/Desktop.h"
#include "Tests/Support/TemporaryDirectory.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The window when the machine or its display fails it, and all that it has to say then.
class DisplayTroubleTest : public testing::Test {
protected:
    struct Ending {
        std::vector<std::string> lines;
        std::optional<int> status;
    };

    /// After a shell's command, such as a limit that it sets. Standard error is joined to standard output first: the
    /// shell keeps a spare of what it redirects, and under a low limit of open files it would find no room for one.
    Process FlyAfter(const std::string& command) const {
        return Process(
            desktop.Here({"SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "MESA_SHADER_CACHE_DISABLE=true", "sh", "-c",
                          "exec 2>&1 && " + command + R"( && exec "$0" "$@")", ZAVT_PROGRAM, "--size",
                          fmt::format("{}x{}", Desktop::Width, Desktop::Height), "--user-dir", user.Path()}));
    }

    static Ending EndOf(Process& program) {
        Ending ending;
        for (std::string line; !(line = program.ReadLine()).empty();) ending.lines.push_back(line);
        // It has closed its output, so it ends at once; the bound only keeps a broken build from hanging the suite.
        for (int i = 0; i < 1000 && !program.ExitStatus(); ++i) std::this_thread::sleep_for(10ms);
        ending.status = program.ExitStatus();
        return ending;
    }

    Ending FlyUnder(const std::string& limit) {
        Process program = FlyAfter("ulimit " + limit);
        return EndOf(program);
    }

    Desktop desktop;
    TemporaryDirectory user;
};

TEST_F(DisplayTroubleTest, TooLowALimitOfOpenFilesIsNamedAsTheCause) {
    // Each stops the window at another step: reaching the display, or loading its driver.
    for (const char* files : {"5", "6", "7"}) {
        const Ending ending = FlyUnder(std::string("-n ") + files);
        EXPECT_THAT(ending.lines, ElementsAre(AllOf(HasSubstr("open files"), Not(HasSubstr("no display")))))
            << "ulimit -n " << files;
        EXPECT_EQ(ending.status, 2) << "ulimit -n " << files;
    }
}

TEST_F(DisplayTroubleTest, AFailureOfTheDisplayUnderALimitOfMemoryIsOneLine) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers reserve far more address space than the limit allows, so nothing would start.";
#endif
    // The display's driver cannot be loaded in so little, so the display refuses what the window asks of it.
    const Ending ending = FlyUnder("-v 150000");
    EXPECT_THAT(ending.lines, ElementsAre(StartsWith("error: ")));
    EXPECT_EQ(ending.status, 2);
}

TEST_F(DisplayTroubleTest, ADisplayThatGoesAwayEndsTheWindowInOneLine) {
    Process program = FlyAfter(":");
    const Rect screen{0.0f, 0.0f, Desktop::Width, Desktop::Height};
    const auto drawn = [&] {
        desktop.TakePicture();
        return desktop.ShareOf(screen, [](const Color& c) { return c.r + c.g + c.b > 0.1f; }) > 0.5f;
    };
    for (int i = 0; i < 3000 && !drawn() && !program.ExitStatus(); ++i) std::this_thread::sleep_for(20ms);
    ASSERT_FALSE(program.ExitStatus()) << "it flies";

    desktop.Vanish();
    const Ending ending = EndOf(program);
    EXPECT_THAT(ending.lines, ElementsAre(AllOf(StartsWith("error: "), HasSubstr("display"))));
    EXPECT_EQ(ending.status, 2);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
