#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "Tests/EndToEnd/Desktop.h"
#include "Tests/Support/TemporaryDirectory.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The first display number from there that no server holds: none has left its lock or its socket there. The numbers
/// that servers pick for themselves start far lower.
int UnheldDisplayNumber(int from = 4000 + getpid() % 1000) {
    for (int number = from;; ++number) {
        if (std::ranges::none_of(FilesOfDisplay(number),
                                 [](const auto& file) { return std::filesystem::exists(file); })) {
            return number;
        }
    }
}

/// Something that takes calls on a local display's socket and hangs up at once, as no display server would.
class HangingUp {
public:
    explicit HangingUp(int number) : listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = fmt::format("/tmp/.X11-unix/X{}", number);
        name.copy(address.sun_path + 1, name.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 || listen(listener, 16) != 0) {
            throw std::runtime_error("cannot listen at " + name);
        }
        calls = std::thread([this] {
            for (int call; (call = accept(listener, nullptr, nullptr)) >= 0;) close(call);
        });
    }
    HangingUp(const HangingUp&) = delete;
    HangingUp& operator=(const HangingUp&) = delete;
    ~HangingUp() {
        shutdown(listener, SHUT_RDWR);  // which ends the wait for the next call
        calls.join();
        close(listener);
    }

private:
    int listener;
    std::thread calls;
};

/// The window when the machine or its display fails it, and all that it has to say then.
class DisplayTroubleTest : public testing::Test {
protected:
    struct Ending {
        std::vector<std::string> lines;
        std::optional<int> status;
    };

    /// After a shell's command, such as a limit that it sets, on the desktop's display or on another named one.
    /// Standard error is joined to standard output first: the shell keeps a spare of what it redirects, and under a low
    /// limit of open files it would find no room for one.
    Process FlyAfter(const std::string& command, const std::string& display = "") const {
        std::vector<std::string> words{"SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "MESA_SHADER_CACHE_DISABLE=true"};
        if (!display.empty()) words.push_back("DISPLAY=" + display);
        words.insert(words.end(),
                     {"sh", "-c", "exec 2>&1 && " + command + R"( && exec "$0" "$@")", ZAVT_PROGRAM, "--size",
                      fmt::format("{}x{}", Desktop::Width, Desktop::Height), "--user-dir", user.Path()});
        return Process(desktop.Here(words));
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

TEST_F(DisplayTroubleTest, TooLowALimitOfOpenFilesIsNamedAsTheCauseOnlyWhereADisplayIsNamed) {
    const auto blamesTheLimit = AllOf(StartsWith("error: "), HasSubstr("open files"), Not(HasSubstr("no display")));
    const auto findsNoDisplay = AllOf(StartsWith("error: There is no display"), Not(HasSubstr("open files")));
    // Something that is not a display server listens where a display would: the window cannot open there.
    const int refusing = UnheldDisplayNumber();
    const HangingUp impostor(refusing);
    const auto namesTheDisplay =
        AllOf(StartsWith(fmt::format("error: A window cannot be opened on the display :{}: ", refusing)),
              Not(HasSubstr("open files")));
    struct Case {
        std::string display;  ///< the desktop's where it is empty
        std::string command;  ///< which sets the limit
        testing::Matcher<std::string> says;
    };
    const std::vector<Case> cases{
        // Each stops the window on a display that is there at another step: reaching it, or loading its driver.
        {"", "ulimit -n 5", blamesTheLimit},
        {"", "ulimit -n 6", blamesTheLimit},
        {"", "ulimit -n 7", blamesTheLimit},
        // Where none is named, the limit is no excuse, however low it is.
        {"", "unset DISPLAY", findsNoDisplay},
        {"", "unset DISPLAY && ulimit -n 5", findsNoDisplay},
        // A display that refuses is named with SDL's reason, unless too few files are left to tell.
        {fmt::format(":{}", refusing), ":", namesTheDisplay},
        {fmt::format(":{}", refusing), "ulimit -n 64", namesTheDisplay},
        {fmt::format(":{}", refusing), "ulimit -n 7", blamesTheLimit},
        // Where SDL passed over it for a driver that shows nothing, it has no reason of its own to give.
        {fmt::format(":{}", refusing), "unset SDL_VIDEODRIVER",
         fmt::format("error: A window cannot be opened on the display :{}. `zavtora qa` runs without one.", refusing)},
    };

    for (const Case& c : cases) {
        const std::string trial = fmt::format("DISPLAY={} {}", c.display.empty() ? "(there)" : c.display, c.command);
        Process program = FlyAfter(c.command, c.display);
        const Ending ending = EndOf(program);
        EXPECT_THAT(ending.lines, ElementsAre(c.says)) << trial;
        EXPECT_EQ(ending.status, 2) << trial;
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
    // Nor does the server, which had no time to clear away its socket and its lock, leave them behind.
    for (const auto& file : FilesOfDisplay(desktop.Number())) EXPECT_FALSE(std::filesystem::exists(file)) << file;
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
