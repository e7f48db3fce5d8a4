/*
 * Runs the command line inside the test process on a temporary directory tree and judges it by
 * exit status, the two text streams and the files left behind. The constructor lays out an empty
 * Content beside a copy of the stored baselines. Qa puts the directories in front of the caller's
 * words, and Zavtora empties both streams before calling RunCommandLine, so out and err speak of
 * the latest run. Reports gather below the user directory, where LatestReport picks one to check.
 * Tests that call RunCommandLine themselves have to clear the streams on their own.
 */
#include <algorithm>
#include <array>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Base/Printable.h"
#include "Platform/Base/ScopeExit.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Sample/CommandLine.h"
#include "Tests/Support/TemporaryDirectory.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Words = std::vector<std::string>;

/// Runs `zavtora qa` against a copy of the committed baselines.
class QaCommandTest : public Test {
protected:
    QaCommandTest() {
        // Content stays empty. Runs look for baselines in Docs beside the data directory, which is
        // why the copy keeps that layout.
        fs::create_directories(directory / "Content");
        fs::create_directories(baselines);
        // Without options, copy takes the files directly in the directory and does not go into
        // subdirectories.
        fs::copy(DefaultDataDirectory() / "../Docs/qa/baselines/ZAVT_BenchRig", baselines);
    }

    Words QaWords(const Words& words) const {
        // The fixture's directories come first, then the caller's words, so a run name may follow
        // the options here.
        Words arguments{"qa", "--data-dir", directory / "Content", "--user-dir", directory / "user"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        return arguments;
    }

    int Qa(const Words& words) { return Zavtora(QaWords(words)); }

    int Zavtora(const Words& arguments) { return Zavtora(arguments, out); }

    int Zavtora(const Words& arguments, std::ostream& output) {
        // Emptied even when the caller passes another stream for output; out then stays empty and
        // err holds this run's messages alone.
        out.str("");
        err.str("");
        return static_cast<int>(RunCommandLine(arguments, {output, err}));
    }

    fs::path LatestReport() const {
        fs::path latest;
        // The greatest path wins, so this relies on report names that sort in the order of
        // writing. Before the first report there is no such directory, and the iterator throws.
        for (const auto& entry : fs::directory_iterator(directory / "user/ZAVT_QA/reports")) {
            latest = std::max(latest, entry.path());
        }
        return latest;
    }

    static Words SuiteIds(const Json& report) {
        Words ids;
        // Keeps the order of the report, which the callers compare as well.
        for (const Json& suite : report["suites"]) ids.push_back(suite["id"]);
        return ids;
    }

    /// The run ends at that file, which is named, and nothing is written.
    void ExpectAnErrorThatLeavesAsItIs(const fs::path& file) {
        EXPECT_EQ(Qa({}), 2) << out.str();
        EXPECT_THAT(err.str(), AllOf(HasSubstr(file.string() + " cannot be read"), HasSubstr("no report")));
        EXPECT_FALSE(fs::exists(directory / "user/ZAVT_QA/reports"));
        // Seven entries, the unreadable one included: nothing was added beside it or taken away.
        EXPECT_EQ(std::distance(fs::directory_iterator(baselines), {}), 7);
    }

    // Has to stay ahead of baselines, whose initializer uses it, because members are initialized
    // in the order of their declaration.
    TemporaryDirectory directory;
    const fs::path baselines = directory / "Docs/qa/baselines/ZAVT_BenchRig";
    std::ostringstream out, err;
};

class AcceptanceTest : public QaCommandTest, public WithParamInterface<const char*> {};

TEST_P(AcceptanceTest, EverySuitePassesAgainstTheCommittedBaselines) {
    EXPECT_EQ(Qa({"--fps", GetParam()}), 0) << out.str();
    EXPECT_EQ(err.str(), "");

    const Json report = ReadJsonFile(LatestReport());
    EXPECT_THAT(SuiteIds(report),
                ElementsAre("F-01", "F-03", "F-04", "F-05", "F-06", "F-07", "F-08", "F-09", "F-20", "F-10", "F-11",
                            "F-12", "F-13", "F-14", "F-15", "F-16", "F-17", "F-18", "F-19"));
    std::size_t metrics = 0;
    for (const Json& suite : report["suites"]) {
        EXPECT_EQ(suite["result"], "PASS") << suite["id"];
        for (const Json& metric : suite["metrics"]) EXPECT_NE(metric["source"], "Bootstrap") << metric["name"];
        metrics += suite["metrics"].size();
    }
    // Fixes the total, so a suite that drops a metric cannot pass merely because its other metrics
    // do.
    EXPECT_EQ(metrics, 106u);
}

// The rates are strings because they go to --fps as words. They also become the test names, in
// which gtest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, AcceptanceTest, Values("50", "60", "144", "240"),
                         [](const auto& rate) { return rate.param; });

TEST_F(QaCommandTest, EqualRunsWriteEqualReports) {
    Qa({});
    const fs::path first = LatestReport();
    Qa({});
    EXPECT_NE(LatestReport(), first);
    // Equal byte for byte although the names differ, so a report may hold nothing that varies from
    // run to run, such as the time.
    EXPECT_EQ(ReadFile(LatestReport()), ReadFile(first));
}

TEST_F(QaCommandTest, TheZoomSuiteNotesItsDistances) {
    Qa({"camera-layers"});
    EXPECT_EQ(ReadJsonFile(LatestReport())["suites"].back()["notes"],
              "base=10.00 in=4.00 out=20.00 mode=Orbit csZoom=1");
}

TEST_F(QaCommandTest, APartialRunFliesItsOwnSuitesAndWritesNoBaselines) {
    // Only attitude-limit reports a mass and a profile other than 0. Comparing them exactly works
    // because 1500 and 0.5 have exact binary forms.
    const struct {
        const char* run;
        Words suites;
        float mass, profile;
    } cases[] = {{"input", {"F-09", "F-20"}, 0, 0},
                 {"cameras", {"F-10"}, 0, 0},
                 {"camera-layers", {"F-15", "F-16", "F-17", "F-18", "F-19"}, 0, 0},
                 {"support", {"F-11", "F-12", "F-13"}, 0, 0},
                 {"attitude-limit", {"F-14"}, 1500, 0.5f}};
    // Removed before the loop, so finding none afterwards shows that no partial run wrote any. The
    // runs also have to pass without them.
    fs::remove_all(baselines);
    for (const auto& [run, suites, mass, profile] : cases) {
        EXPECT_EQ(Qa({run}), 0) << out.str();
        const Json report = ReadJsonFile(LatestReport());
        EXPECT_EQ(SuiteIds(report), suites);
        EXPECT_EQ(report["mass"], mass) << run;
        EXPECT_EQ(report["profile"], profile) << run;
    }
    EXPECT_FALSE(fs::exists(baselines));
}

TEST_F(QaCommandTest, AMovedBaselineIsARegressionUntilItIsRebaselined) {
    // The measured factor is about 1.08, so it is 0.42 away from this 1.5, far over the tolerance
    // of 0.05.
    WriteFile(baselines / "F-05.json",
              R"({"suite": "F-05", "metrics": [{"name": "igeFactorLow", "value": 1.5, "tolerance": 0.05}]})");
    // A suite without its stored file still passes: of 19 suites only F-05 fails, which leaves the
    // 18 in the summary, while F-04 accounts for the 2 metrics without a reference.
    fs::remove(baselines / "F-04.json");

    EXPECT_EQ(Qa({}), 1);
    EXPECT_THAT(out.str(),
                ContainsRegex("F-05  REGRESSED\n +igeFactorLow: value 1.08[0-9]*, reference 1.5, tolerance 0.05\n"));
    EXPECT_THAT(out.str(), HasSubstr("Suites passed: 18 of 19. Metrics without a stored reference: 2."));

    // Stores the measured values in place of the 1.5, so the full run after it finds nothing out
    // of tolerance.
    EXPECT_EQ(Qa({"rebaseline"}), 0);
    EXPECT_EQ(Qa({"all"}), 0);
}

TEST_F(QaCommandTest, ADataDirectoryGivenThroughALinkHasItsBaselinesBesideTheDirectoryThatItLeadsTo) {
    // The tree is reached through a link in another place, as when it has been moved and the old name kept.
    const fs::path link = directory / "elsewhere/Content";
    fs::create_directories(link.parent_path());
    // The target is relative to the directory that holds the link, elsewhere, and so leads to the
    // Content beside it.
    fs::create_symlink("../Content", link);
    WriteFile(baselines / "F-05.json",
              R"({"suite": "F-05", "metrics": [{"name": "igeFactorLow", "value": 1.5, "tolerance": 0.05}]})");
    // Builds its own words, because QaWords would name the real directory instead of the link.
    const auto qaThroughLink = [&](const char* run) {
        return Zavtora({"qa", run, "--data-dir", link, "--user-dir", directory / "user"});
    };

    EXPECT_EQ(qaThroughLink("all"), 1) << out.str();
    EXPECT_THAT(out.str(), AllOf(HasSubstr("F-05  REGRESSED"), HasSubstr("Metrics without a stored reference: 0.")));
    EXPECT_EQ(err.str(), "");

    EXPECT_EQ(qaThroughLink("rebaseline"), 0) << out.str();
    EXPECT_THAT(ReadJsonFile(baselines / "F-05.json")["metrics"][0]["value"].get<float>(), FloatNear(1.08f, 0.005f));
    EXPECT_EQ(qaThroughLink("all"), 0) << out.str();
    // Going up from the link by its text alone would lead here. The baselines belong beside the
    // directory that the link resolves to.
    EXPECT_FALSE(fs::exists(directory / "elsewhere/Docs"));
}

TEST_F(QaCommandTest, AFullRunThatFindsNoBaselineSaysWhereItLooked) {
    for (const char* run : {"all", "rebaseline"}) {
        // Removed in each pass, so that the second run also starts with none, whatever the first
        // has left.
        fs::remove_all(baselines);
        EXPECT_EQ(Qa({run}), 0) << out.str();
        EXPECT_THAT(err.str(), AllOf(HasSubstr("No baseline"), HasSubstr(baselines.string()))) << run;
        EXPECT_EQ(std::ranges::count(err.str(), '\n'), 1) << err.str();
    }

    // Once they are there, or where none is looked for, there is nothing to say.
    for (const char* run : {"all", "input"}) {
        // The rebaseline run came last in the loop above, so the full run now finds baselines, and
        // the input run does not look for them.
        EXPECT_EQ(Qa({run}), 0) << out.str();
        EXPECT_EQ(err.str(), "") << run;
    }
}

TEST_F(QaCommandTest, ARunLeavesThePreferencesAsTheyAreEvenThoseThatCannotBeParsed) {
    const fs::path file = directory / "user/preferences.json";
    // The first text lacks its closing brace and cannot be parsed, the second can; both have to
    // come back byte for byte.
    for (const char* text : {R"({"ZAVT_Units": 1)", R"({"ZAVT_ControlsShown": 0})"}) {
        WriteFile(file, text);
        EXPECT_EQ(Qa({"cameras"}), 0) << err.str();
        EXPECT_EQ(ReadFile(file), text);
        EXPECT_EQ(std::distance(fs::directory_iterator(directory / "user"), {}), 2) << "only it and the reports";
    }
}

TEST_F(QaCommandTest, ABaselineThatCannotBeReadIsAnErrorAndIsLeftAsItIs) {
    const fs::path file = baselines / "F-05.json";
    // Both exist under the name without being regular files. Opening a FIFO for reading waits
    // until there is a writer, so a run that simply opened it would hang here.
    const std::function<void()> unreadable[] = {[&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
                                                [&] { fs::create_directory(file); }};
    for (const auto& make : unreadable) {
        // Both makers need the name to be free, so the copied file goes first, and in the second
        // pass the FIFO.
        fs::remove_all(file);
        make();
        ExpectAnErrorThatLeavesAsItIs(file);
        // A run that wrote the baseline anew would have left a regular file here.
        EXPECT_NE(fs::status(file).type(), fs::file_type::regular);
    }
}

TEST_F(QaCommandTest, ABaselineWithoutLeaveToReadItIsAnError) {
    if (geteuid() == 0)
        GTEST_SKIP() << "No permission keeps root from reading; a FIFO and a directory stand in for it.";
    const fs::path file = baselines / "F-05.json";
    // Read while that is still allowed, so that the end of the test can show the contents
    // unchanged.
    const std::string text = ReadFile(file);
    fs::permissions(file, fs::perms::none);
    ExpectAnErrorThatLeavesAsItIs(file);
    // Gives back only the leave to read, which the comparison needs.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(ReadFile(file), text);
}

TEST_F(QaCommandTest, AReportThatCannotBeWrittenIsAnError) {
    // A file under this name keeps a reports directory from being made below it.
    WriteFile(directory / "user/ZAVT_QA", "a file where a directory belongs");
    EXPECT_EQ(Qa({"input"}), 2);
    EXPECT_THAT(err.str(), HasSubstr((directory / "user/ZAVT_QA").string()));
}

TEST_F(QaCommandTest, MessagesQuoteNamesAndArgumentsPrintably) {
    const fs::path odd = directory / "odd\x7f\xc2\x9b\x1b[2J\xff";
    WriteFile(odd / "ZAVT_QA", "a file where a directory belongs");
    const Words cases[] = {{"qa", "input", "--user-dir", odd}, {"qa", "\xc2\x9b\x1b[2J"}, {"qa", "--fps", "6\x7f"}};
    for (const Words& arguments : cases) {
        // RunCommandLine is called directly here, so nothing else empties err between the cases.
        err.str("");
        EXPECT_EQ(RunCommandLine(arguments, {out, err}), ExitStatus::Error);
        EXPECT_NE(err.str(), "");
        std::istringstream lines(err.str());
        // A line that Printable returns unchanged had nothing left to escape. The text is split
        // first, so that its line breaks are not judged.
        for (std::string line; std::getline(lines, line);) EXPECT_EQ(Printable(line), line);
    }
    // err still holds the message of the last case, whose word ended in this byte. Unlike the
    // loop, this check does not lean on Printable.
    EXPECT_THAT(err.str(), Not(HasSubstr("\x7f")));
}

TEST_F(QaCommandTest, BadArgumentsAreAnErrorAndAskingForHelpIsNot) {
    // 49 lies just below the 50 that other tests run at. 0x40 and 6e1 would be 64 and 60, both
    // within the range, so they are refused for their notation alone.
    const Words bad[] = {{"everything"},    {"input", "cameras"}, {"--fps", "49"}, {"--fps", "1001"}, {"--fps", "fast"},
                         {"--fps", "0x40"}, {"--fps", "6e1"},     {"--fps"},       {"--loud"}};
    for (const Words& words : bad) {
        EXPECT_EQ(Qa(words), 2) << words.back();
        EXPECT_NE(err.str(), "") << words.back();
    }
    EXPECT_EQ(Qa({"--help"}), 0);
    EXPECT_THAT(out.str(), HasSubstr("attitude-limit"));
    EXPECT_EQ(Qa({"--version"}), 0);
    EXPECT_EQ(out.str(), "Zavtora 2.0.0\n");
    // Neither the refused words nor help and version got as far as making the user directory.
    EXPECT_FALSE(fs::exists(directory / "user"));
}

TEST_F(QaCommandTest, ABadArgumentIsNamedAsItWasWrittenInOneLine) {
    // Each expected piece ends in a space, so the quoted word has to end there too: "--fps: 49 "
    // would not be met by 490. An option standing where a value belongs is reported as such, not
    // taken for the value.
    const struct {
        Words words;
        const char* named;
    } cases[] = {
        {{"Qa", "all"}, ": Qa all "},
        {{"qa", "input", "cameras", "support"}, ": cameras support "},
        {{"qa", "everything"}, "run: everything "},
        {{"qa", "--size", "640x360"}, ": --size "},
        {{"qa", "--fps", "0x40"}, "--fps: 0x40 "},
        {{"qa", "--fps", "49"}, "--fps: 49 "},
        {{"--size", "1280", "--touch"}, "--size: 1280 "},
        {{"--size", "12x"}, "--size: 12x "},
        {{"--size", "0x720"}, "--size: 0x720 "},
        {{"--size", "1280x8193"}, "--size: 1280x8193 "},
        {{"qa", "--fps", "--user-dir", "user", "cameras"}, "--fps: a value should come before --user-dir "},
        {{"qa", "--data-dir", "--user-dir", "user"}, "--data-dir: a value should come before --user-dir "},
        {{"--size", "--touch"}, "--size: a value should come before --touch "},
        {{"qa", "--fps"}, "--fps: a value should follow it "},
        {{"qa", "--fps="}, "--fps: a value should follow it "},
    };
    for (const auto& [words, named] : cases) {
        EXPECT_EQ(Zavtora(words), 2) << named;
        EXPECT_THAT(err.str(), HasSubstr(named));
        EXPECT_EQ(std::ranges::count(err.str(), '\n'), 1) << err.str();
    }
}

TEST_F(QaCommandTest, NumbersAreDecimalWhateverZerosLead) {
    EXPECT_EQ(Qa({"cameras", "--fps", "0050"}), 0) << err.str();  // in octal, 40 would be too few
}

TEST_F(QaCommandTest, ADataDirectoryThatIsNotThereIsAnErrorAndNothingIsMade) {
    WriteFile(directory / "Art", "a file where a directory belongs");
    for (const Words& command : {Words{"qa", "input"}, Words{}}) {  // flying refuses it before there is a window
        // One path does not exist and the other is a file; both are refused, and the message has
        // to name the one given.
        for (const fs::path& data : {directory / "typo/Content", directory / "Art"}) {
            Words words = command;
            words.insert(words.end(), {"--data-dir", data, "--user-dir", directory / "user"});
            EXPECT_EQ(Zavtora(words), 2);
            EXPECT_THAT(err.str(), HasSubstr(data.string()));
            EXPECT_EQ(std::ranges::count(err.str(), '\n'), 1) << err.str();
        }
    }
    EXPECT_FALSE(fs::exists(directory / "typo"));
    EXPECT_FALSE(fs::exists(directory / "user"));
}

TEST_F(QaCommandTest, ABuiltInDataDirectoryThatIsGoneIsAnErrorAndNothingIsMade) {
    const fs::path gone = directory / "moved/Content";  // as when the tree that it was built in has moved
    for (const Words& command : {Words{"qa"}, Words{"qa", "rebaseline"}, Words{}}) {
        Words words = command;
        words.insert(words.end(), {"--user-dir", directory / "user"});
        // No --data-dir is among the words, so the third argument, the built-in directory, is the
        // one that counts.
        EXPECT_EQ(RunCommandLine(words, {out, err}, gone), ExitStatus::Error);
        EXPECT_THAT(err.str(), AllOf(HasSubstr(gone.string()), HasSubstr("--data-dir")));
        EXPECT_EQ(std::ranges::count(err.str(), '\n'), 1) << err.str();
        EXPECT_EQ(out.str(), "");
        err.str("");
    }
    EXPECT_FALSE(fs::exists(directory / "moved"));
    EXPECT_FALSE(fs::exists(directory / "user"));

    // One that is given stands in for it.
    EXPECT_EQ(RunCommandLine(QaWords({"cameras"}), {out, err}, gone), ExitStatus::Success) << err.str();
}

TEST_F(QaCommandTest, AUserDirectoryThatCannotBeOneIsAnErrorBeforeAnySuiteFlies) {
    WriteFile(directory / "user", "a file where a directory belongs");
    // A link to itself, so following it fails and nothing can be made below it.
    fs::create_symlink("loop", directory / "loop");
    fs::create_symlink("nowhere", directory / "dangling");  // a directory cannot be made where a link stands
    const std::string users[] = {"",
                                 directory / "user",
                                 directory / "user/below",
                                 directory / "loop/below",
                                 directory / "dangling",
                                 directory / "dangling/below"};
    for (const Words& command : {Words{"qa", "input"}, Words{}}) {
        for (const std::string& user : users) {
            Words words = command;
            words.insert(words.end(), {"--data-dir", directory / "Content", "--user-dir", user});
            EXPECT_EQ(Zavtora(words), 2);
            EXPECT_THAT(err.str(), HasSubstr("--user-dir: " + user));
            EXPECT_EQ(std::ranges::count(err.str(), '\n'), 1) << err.str();
            // No output at all, so the refusal came before a suite had anything to report.
            EXPECT_EQ(out.str(), "");
        }
    }
}

TEST_F(QaCommandTest, ADefaultUserDirectoryThatCannotBeOneIsAnErrorBeforeAnySuiteFlies) {
    WriteFile(directory / "home", "a file where a directory belongs");
    // Copied into a string because setenv may invalidate what getenv returned. An unset and an
    // empty variable both end up empty here, and both are restored by unsetting.
    const std::string kept = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    // Set up before the change, so that the variable is put back however the test is left. The
    // environment belongs to the whole process, and later tests would see it.
    const ScopeExit restore(
        [&] { kept.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", kept.c_str(), 1); });
    setenv("XDG_DATA_HOME", (directory / "home").c_str(), 1);

    // Without --user-dir the run turns to zavtora below XDG_DATA_HOME, which is a file here, so
    // nothing can be made inside it.
    EXPECT_EQ(Zavtora({"qa", "input", "--data-dir", directory / "Content"}), 2);
    EXPECT_THAT(err.str(), HasSubstr((directory / "home/zavtora").string() + " cannot be made"));
    EXPECT_EQ(std::ranges::count(err.str(), '\n'), 1) << err.str();
    EXPECT_EQ(out.str(), "");
}

/// Takes a little, as a cache does, and then finds no room for it.
class FullDevice : public std::streambuf {
public:
    // Up to 64 characters fit without a call to overflow. The next one calls it, and its eof puts
    // the stream into a failed state.
    FullDevice() { setp(buffer.begin(), buffer.end()); }

private:
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Makes a flush fail as well, which is how a text short enough for the buffer still comes to
    // grief.
    int sync() override { return -1; }

    std::array<char, 64> buffer{};
};

TEST_F(QaCommandTest, OutputThatCannotBeWrittenIsAnError) {
    // The version line has 14 characters and fits the buffer, so its failure shows only if the
    // output is flushed and the stream checked afterwards. Longer output can fail while it is
    // being written.
    for (const Words& words : {Words{"--version"}, Words{"qa", "--help"}, QaWords({"input"})}) {
        FullDevice device;
        std::ostream full(&device);
        EXPECT_EQ(Zavtora(words, full), 2) << words.back();
        EXPECT_THAT(err.str(), HasSubstr("standard output")) << words.back();
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
