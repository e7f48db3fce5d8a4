/*
 * Runs the built program through a shell pipe and checks its exit status and what it prints, then
 * drives Application inside the test with a component that asks for the window to close. The
 * pipe's first line is the process id, so the constructor takes it before a test can read anything
 * else. After that a test may read lines or send signals, and it finishes with End, which drains
 * and closes the pipe.
 */
#include <csignal>
#include <cstdio>

#include <fmt/format.h>
#include <sys/wait.h>

#include "Host/Application.h"
#include "Tests/Host/HostTest.h"

namespace GravenfoldGames::Host {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The real program, with no display and no sound device, started with SIGINT ignored as a script's background job is.
class RunningProgram {
public:
    RunningProgram(std::string_view environment, std::string_view arguments) {
        // exec keeps the shell's process id through env and into the program, so the number echoed
        // first is the one Send signals. The -u options act before `environment` is applied, so a
        // test's own SDL_VIDEODRIVER survives.
        const std::string command = fmt::format(
            "trap '' INT; echo $$; exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
            "ALSOFT_DRIVERS=none {} '{}' --user-dir '{}' {} 2>&1",
            environment, ZAVT_PROGRAM, user.Path().string(), arguments);
        output = popen(command.c_str(), "r");
        process = std::stoi(NextLine());
    }

    /// Empty once the program has ended.
    std::string NextLine() {
        char line[1024];
        return std::fgets(line, sizeof line, output) ? line : "";
    }

    void Send(int signal) const { kill(process, signal); }

    /// Waits for the end. Answers the exit status, or -1 if it was killed, and what it had still to say.
    std::pair<int, std::vector<std::string>> End() {
        std::vector<std::string> lines;
        // A blank line still arrives as "\n", so an empty string means the end of output. Reading
        // that far before pclose keeps the program from writing into a closed pipe.
        for (std::string line; !(line = NextLine()).empty();) lines.push_back(line);
        const int status = pclose(output);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lines};
    }

private:
    TemporaryDirectory user;
    std::FILE* output;
    pid_t process;
};

using ProgramTest = HostTest;

TEST_F(ProgramTest, WhatItCannotDoWithoutIsOneLineAndStatusTwo) {
    EXPECT_THAT(RunningProgram("SDL_KMSDRM_DEVICE_INDEX=99", "").End(),
                testing::Pair(2, ElementsAre(AllOf(HasSubstr("no display"), HasSubstr("zavtora qa")))));
    EXPECT_THAT(RunningProgram("SDL_VIDEODRIVER=dummy", "").End(),
                testing::Pair(2, ElementsAre(HasSubstr("OpenGL ES 3"))));
    EXPECT_THAT(
        RunningProgram("SDL_VIDEODRIVER=offscreen", fmt::format("--size 160x90 --data-dir '{}'", Path().string()))
            .End(),
        testing::Pair(2, ElementsAre(HasSubstr(".svg"))));
}

TEST_F(ProgramTest, ItFliesInSilenceUntilASignalEndsItCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        RunningProgram program("SDL_VIDEODRIVER=offscreen", "--size 160x90");
        // Holds the signal back until startup has got this far. A process killed by the signal
        // would give -1 instead of 0.
        EXPECT_THAT(program.NextLine(), HasSubstr("no sound device"));
        program.Send(signal);
        EXPECT_THAT(program.End(), testing::Pair(0, testing::IsEmpty())) << "signal " << signal;
    }
}

/// Closes the window in its third frame.
struct Closer : Component {
    void OnFrame() override {
        SDL_Event quit{SDL_QUIT};
        // The test == rather than >= pushes a single quit event.
        if (++frames == 3) SDL_PushEvent(&quit);
    }

    int frames = 0;
};

TEST_F(ProgramTest, FramesRunAtTheWindowsSizeUntilItIsClosed) {
    const Closer& closer = scene.CreateObject("Closer").Add<Closer>();
    Application(world, {.size = {200, 100}}).Run();

    EXPECT_EQ(closer.frames, 3);
    EXPECT_EQ(world.Service<Screen>().Size(), Vec2(200, 100));
}

}  // namespace
}  // namespace GravenfoldGames::Host
