/*
 * Runs the program on a display of its own with one drawing declared far too large, and checks
 * that it prints a single line naming the file and its size, then exits with status 2.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "Platform/Storage/Files.h"
#include "Sample/CommandLine.h"
#include "Tests/EndToEnd/Desktop.h"
#include "Tests/Support/TemporaryDirectory.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;

TEST(BadArtTest, ArtOfAnAbsurdSizeEndsTheProgramWithOneLineThatNamesIt) {
    TemporaryDirectory scratch;
    // A copy, since one of its drawings is about to be overwritten.
    fs::copy(DefaultDataDirectory(), scratch / "Content", fs::copy_options::recursive);
    const fs::path art = scratch / "Content/Art/camera.svg";
    WriteFile(art, R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000" viewBox="0 0 4 4">
        <rect width="4" height="4" fill="#fff"/></svg>)");

    Desktop desktop;
    // Desktop::Here puts `env` in front, so the leading words set the environment. The shell joins
    // standard error to standard output, so that a message on either is read below, then gives way
    // to the program, which it gets as $0.
    Process program(desktop.Here({"SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "MESA_SHADER_CACHE_DISABLE=true", "sh",
                                  "-c", R"(exec "$0" "$@" 2>&1)", ZAVT_PROGRAM, "--size",
                                  fmt::format("{}x{}", Desktop::Width, Desktop::Height), "--data-dir",
                                  scratch / "Content", "--user-dir", scratch / "user"}));
    EXPECT_THAT(program.ReadLine(), AllOf(HasSubstr(art.string()), HasSubstr("size")));
    EXPECT_EQ(program.ReadLine(), "");  // the output has ended

    // It has closed its output, so it ends at once; the bound only keeps a broken build from hanging the suite.
    for (int i = 0; i < 1000 && !program.ExitStatus(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(program.ExitStatus(), 2);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
