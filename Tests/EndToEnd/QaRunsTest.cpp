/*
 * Runs the program's `qa` command in child processes and judges it by its exit status, its output
 * and the report files it leaves in a temporary user directory. The cases cover many runs at once,
 * an output that nobody reads, and a report too large to be written.
 */
#include <chrono>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "Platform/Storage/Json.h"
#include "Tests/EndToEnd/Process.h"
#include "Tests/Support/TemporaryDirectory.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;

TEST(QaRunsTest, RunsSideBySideOnOneUserDirectoryEachWriteAWholeReportOfTheirOwn) {
    constexpr int Runs = 8;
    const TemporaryDirectory directory;
    std::vector<std::unique_ptr<Process>> runs;
    // All the runs are started before the first is waited for, so that they overlap.
    for (int i = 0; i < Runs; ++i) {
        runs.push_back(std::make_unique<Process>(
            std::vector<std::string>{ZAVT_PROGRAM, "qa", "cameras", "--user-dir", directory / "user"}));
    }
    // Reading goes on until a run has both ended and been read out. This keeps its pipe from
    // filling up, and a blank line does not stop the loop early.
    for (const auto& run : runs) {
        while (!run->ReadLine().empty() || !run->ExitStatus()) std::this_thread::sleep_for(1ms);
        EXPECT_EQ(run->ExitStatus(), 0);
    }

    int reports = 0;
    // Runs that chose the same file name would overwrite each other and leave fewer than eight
    // files.
    for (const auto& entry : fs::directory_iterator(directory / "user/ZAVT_QA/reports")) {
        ++reports;
        EXPECT_THAT(entry.path().filename().string(), testing::EndsWith("_phase12.json"));
        const Json report = ReadJsonFile(entry.path());
        ASSERT_EQ(report["suites"].size(), 1u) << entry.path();
        EXPECT_EQ(report["suites"][0]["id"], "F-10");
    }
    EXPECT_EQ(reports, Runs);
}

TEST(QaRunsTest, AClosedPipeOnStandardOutputIsAnErrorThatNamesIt) {
    const TemporaryDirectory directory;
    const std::vector<std::string> commands[] = {{ZAVT_PROGRAM, "--version"},
                                                 {ZAVT_PROGRAM, "qa", "cameras", "--user-dir", directory / "user"}};
    for (const auto& command : commands) {
        // The child starts with SIGPIPE at its default, which would kill it with status 128 + 13 =
        // 141. A status of 2 therefore means that it noticed the failed write and reported it.
        Process run(command, Process::Output::ClosedPipe);
        EXPECT_THAT(run.ReadLine(), HasSubstr("standard output")) << command[1];
        EXPECT_EQ(run.ReadLine(), "");  // the output has ended
        while (!run.ExitStatus()) std::this_thread::sleep_for(1ms);
        EXPECT_EQ(run.ExitStatus(), 2) << command[1];
    }
}

TEST(QaRunsTest, AReportBeyondTheFileSizeLimitIsAnErrorThatNamesItAndLeavesNoDraft) {
    const TemporaryDirectory directory;
    const fs::path reports = directory / "user/ZAVT_QA/reports";
    // A limit of one block of 1024 bytes, far less than a report, and standard error into the output that is read.
    Process run({"sh", "-c", R"(ulimit -f 1 && exec "$0" "$@" 2>&1)", ZAVT_PROGRAM, "qa", "cameras", "--user-dir",
                 directory / "user"});
    std::string output;
    for (std::string line; !(line = run.ReadLine()).empty() || !run.ExitStatus();) {
        if (!line.empty()) output += line + '\n';
    }
    // `&&` starts the program only once the limit is set, so a status of 1 with a word about
    // `ulimit` comes from the shell.
    if (run.ExitStatus() == 1 && output.find("ulimit") != std::string::npos) {
        GTEST_SKIP() << "This machine lets no process set a file size limit: " << output;
    }

    EXPECT_EQ(run.ExitStatus(), 2) << output;
    EXPECT_THAT(output, AllOf(HasSubstr("File too large"), HasSubstr(reports.string()), HasSubstr("no report")));
    // `is_empty` throws if the directory does not exist, so this also needs the run to have got as
    // far as creating it.
    EXPECT_TRUE(fs::is_empty(reports)) << "a draft is left";
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
