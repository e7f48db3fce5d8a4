/*
 * Runs the QA harness from start to end in a headless world and checks what it leaves behind:
 * suite results, baselines, reports and log lines. The fixture starts the world, calls an entry
 * point and steps until the harness is no longer in progress, while a subscription gathers the
 * finished suites by id. The files lie in a temporary directory, so a test can plant baselines,
 * drafts or taken report names before a run and look at the disk after it. Expected warnings and
 * errors have to be taken from the log, or TestWorld fails the test.
 */
#include <map>
#include <set>

#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Input/Devices.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/UtcTime.h"
#include "Runtime/Modules/ZAVT_Audio.h"
#include "Tests/Support/TemporaryDirectory.h"
#include "Tests/Support/WorldTest.h"
#include "ZAVT_QA/ZAVT_TestHarness.h"

namespace GravenfoldGames::ZAVT::QA {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Harness = ZAVT_TestHarness;

class HarnessTest : public Test {
protected:
    HarnessTest() {
        harness.OnSuiteFinished.Subscribe(harness, [this](const auto& suite) { results[suite.id] = suite; });
    }

    void Start(void (*entryPoint)(Scene&)) {
        test.world.Start();
        // Without this, suites of an earlier run in the same test would still be counted by
        // FailedMetrics.
        results.clear();
        entryPoint(scene);
    }

    void Finish(const std::function<void()>& eachFrame = [] {}) {
        // The hook runs before each step, so what it changes is in place when that step is played.
        // If the run was refused, the loop ends without a call.
        for (; harness.IsInProgress(); test.Step()) eachFrame();
    }

    void Fly(void (*entryPoint)(Scene&)) {
        Start(entryPoint);
        Finish();
    }

    /// The number of a process that has ended, as a killed writer's has.
    static pid_t EndedProcess() {
        const pid_t ended = fork();
        // _exit leaves the child without running exit handlers or flushing stdio buffers it copied
        // from the test process.
        if (ended == 0) _exit(0);
        // Until it is waited for, the ended child remains as a zombie and its number still counts
        // as a process.
        EXPECT_EQ(waitpid(ended, nullptr, 0), ended);
        return ended;
    }

    /// What a writer of `name` in that directory leaves while it writes, or when it is killed at it.
    static fs::path Draft(const fs::path& directory, std::string_view name, pid_t writer) {
        const fs::path path = directory / fmt::format("{}.{}.tmp", name, writer);
        WriteFile(path, "{");
        return path;
    }

    std::vector<std::string> FailedMetrics() const {
        std::vector<std::string> names;
        // The map is sorted, so the names come by suite id and then in the order of the suite's
        // metrics.
        for (const auto& [id, suite] : results) {
            for (const ZAVT_TestMetric& metric : suite.metrics) {
                if (!metric.pass) names.push_back(metric.name);
            }
        }
        return names;
    }

    // Declared before the world, so it is destroyed after it and the world's directories exist for
    // as long as the world does.
    TemporaryDirectory directory;
    const fs::path baselines = directory / "Docs/qa/baselines/ZAVT_BenchRig";
    const fs::path reports = directory / "user/ZAVT_QA/reports";
    TestWorld test{{.dataDirectory = directory / "Content", .userDirectory = directory / "user"}};
    Scene& scene = test.scene;
    Harness& harness = scene.CreateObject("Harness").Add<Harness>();
    std::map<std::string, ZAVT_TestSuiteResult> results;
};

TEST_F(HarnessTest, AFirstRunStoresBaselinesAndASecondIsHeldToThemInTheSameScene) {
    Fly(Harness::RunAllStatic);
    EXPECT_THAT(test.infoLines, ElementsAre("[ZAVT QA] Baselines written to " + baselines.string(),
                                            "[ZAVT QA] Report written: " + harness.LastReportPath().string()));
    // Directory iteration has no set order; the set sorts the names for ElementsAre.
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(baselines)) files.insert(entry.path().filename());
    EXPECT_THAT(files,
                ElementsAre("F-01.json", "F-03.json", "F-04.json", "F-05.json", "F-06.json", "F-07.json", "F-08.json"));
    EXPECT_EQ(results["F-01"].metrics[0].source, "Bootstrap");

    // With the first run's lines gone, a single report line shows that the second run wrote no
    // baselines.
    test.infoLines.clear();
    Fly(Harness::RunAllStatic);
    EXPECT_THAT(test.infoLines, ElementsAre(HasSubstr("Report written")));
    EXPECT_EQ(results["F-01"].metrics[0].source, "Baseline");
    EXPECT_THAT(FailedMetrics(), IsEmpty());

    // Only the bench rig and the ground stay.
    EXPECT_THAT(scene.FindAll<ZAVT_Helicopter>(Include::Inactive), SizeIs(1));
    EXPECT_THAT(scene.FindAll<BoxCollider>(Include::Inactive), SizeIs(2));
    EXPECT_THAT(scene.FindAll<Camera>(Include::Inactive), IsEmpty());
    EXPECT_THAT(scene.Service<Devices>().All(), IsEmpty());
}

TEST_F(HarnessTest, ARewriteKeepsStoredReferencesAndRebaseliningKeepsTheirTolerancesAndTheEntriesOfOthers) {
    const fs::path file = baselines / "F-04.json";
    // Three cases in one file: an entry the suite does not measure, a reference of 500 that the
    // measured rate misses by more than 3, and a second entry of the same name with an extra
    // field.
    WriteFile(file, R"({"suite": "F-04", "metrics": [{"name": "gone", "value": 1, "tolerance": 1},
        {"name": "pedalYawRate_dps", "value": 500, "tolerance": 3},
        {"name": "pedalYawRate_dps", "value": 99, "tolerance": 1, "note": "dup"}]})");

    Fly(Harness::RunAllStatic);
    EXPECT_EQ(results["F-04"].result, "REGRESSED");
    // Copied now because the next run clears the results.
    const float reaction = results["F-04"].metrics[0].value, pedal = results["F-04"].metrics[3].value;
    EXPECT_THAT(ReadBaselineFile(file).metrics,
                ElementsAre(FieldsAre("gone", 1, 1), FieldsAre("pedalYawRate_dps", 500, 3),
                            FieldsAre("pedalYawRate_dps", 99, 1), FieldsAre("reactionYawRate_dps", reaction, 6)));

    Fly(Harness::RunAllRebaselineStatic);
    EXPECT_EQ(results["F-04"].result, "PASS");
    // Of the two entries with the same name, the first takes the measured value and keeps its
    // tolerance of 3, while the second stays at 99.
    EXPECT_THAT(ReadBaselineFile(file).metrics,
                ElementsAre(FieldsAre("gone", 1, 1), FieldsAre("pedalYawRate_dps", FloatNear(pedal, 1e-3f), 3),
                            FieldsAre("pedalYawRate_dps", 99, 1), _));
    // The note is no field of the parsed metric, so its survival can be seen only in the raw text.
    EXPECT_THAT(ReadFile(file),
                HasSubstr(R"({"name": "pedalYawRate_dps", "value": 99, "tolerance": 1, "note": "dup"})"));
    EXPECT_FALSE(fs::exists(baselines / "F-04.json.bad"));
}

TEST_F(HarnessTest, ABaselineThatCannotBeParsedIsNamedAndKeptAsBadBesideTheOlderBadOne) {
    // The comma before the closing brace breaks the JSON; that brace is byte 75, counted from one.
    const std::string handMade = R"({"suite": "F-05", "metrics": [{"name": "igeFactorLow", "tolerance": 0.001,}]})";
    WriteFile(baselines / "F-05.json", handMade);
    fs::permissions(baselines / "F-05.json", fs::perms(0600));
    // The first name for a bad file is taken, so the new one has to go to .bad.2 without
    // overwriting it.
    WriteFile(baselines / "F-05.json.bad", "set aside before");
    Fly(Harness::RunAllStatic);

    EXPECT_THAT(test.TakeProblems(),
                ElementsAre(AllOf(HasSubstr(baselines / "F-05.json"), HasSubstr("line 1, byte 75")),
                            AllOf(HasSubstr(baselines / "F-05.json"), HasSubstr(baselines / "F-05.json.bad.2"))));
    EXPECT_EQ(results["F-05"].metrics[0].source, "Bootstrap");
    EXPECT_EQ(ReadFile(baselines / "F-05.json.bad"), "set aside before");
    EXPECT_EQ(ReadFile(baselines / "F-05.json.bad.2"), handMade);
    EXPECT_NE(ReadBaselineFile(baselines / "F-05.json").Find("igeFactorLow"), nullptr);
    EXPECT_EQ(fs::status(baselines / "F-05.json").permissions(), fs::perms(0600)) << "the one set aside";
}

TEST_F(HarnessTest, ABaselineThatCannotBeReadEndsTheRunAndIsLeftAsItIs) {
    fs::create_directories(baselines);
    // A named pipe exists at the path but is no regular file, and opening it for reading in the
    // usual blocking way would wait for a writer.
    ASSERT_EQ(mkfifo((baselines / "F-03.json").c_str(), 0600), 0);
    Fly(Harness::RunAllStatic);

    EXPECT_THAT(test.TakeProblems(),
                ElementsAre(AllOf(HasSubstr(baselines / "F-03.json"), HasSubstr("cannot be read"))));
    EXPECT_FALSE(harness.IsComplete());
    EXPECT_FALSE(fs::exists(reports));
    EXPECT_EQ(fs::status(baselines / "F-03.json").type(), fs::file_type::fifo);
    // The pipe is the sole entry: no other suite's baseline, no draft and no file set aside.
    EXPECT_EQ(std::distance(fs::directory_iterator(baselines), {}), 1);
}

TEST_F(HarnessTest, AReportTakesTheNextSecondWhoseNameIsFree) {
    const UtcTime now = UtcNow();
    const auto fileAt = [&](int second) {
        return reports / (FormatUtc(now + std::chrono::seconds(second), "yyyyMMdd_HHmmss") + "_phase12.json");
    };
    constexpr int Taken = 600;
    // The names from now to now + 599 s are taken. A report due 20 s later still has to pass over
    // the remaining 580 and land on now + 600.
    for (int second = 0; second < Taken; ++second) WriteFile(fileAt(second), "earlier");

    Fly(Harness::RunInputOnlyStatic);
    EXPECT_EQ(harness.LastReportPath(), fileAt(Taken));
}

TEST_F(HarnessTest, ARunSweepsAwayTheReportDraftsOfRunsThatWereKilled) {
    const pid_t ended = EndedProcess();
    const fs::path killed = Draft(reports, "20260101_120000_phase12.json", ended);
    // Each of these misses one condition for removal: the first has a writer that is still alive,
    // the parent process, and the second has a name that is not a report's.
    const fs::path kept[] = {Draft(reports, "20260101_120000_phase12.json", getppid()),
                             Draft(reports, "notes.json", ended)};

    Fly(Harness::RunCamerasOnlyStatic);
    EXPECT_FALSE(fs::exists(killed));
    for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
}

TEST_F(HarnessTest, AFullRunThatWritesNoBaselineStillSweepsAwayTheBaselineDraftsOfRunsThatWereKilled) {
    Fly(Harness::RunAllStatic);  // stores every baseline, so that the next run has none to write
    const fs::path killed = Draft(baselines, "F-03.json", EndedProcess());
    const fs::path kept = Draft(baselines, "F-03.json", getppid());

    test.infoLines.clear();
    Fly(Harness::RunAllStatic);
    // No line about baselines, so the sweep checked below cannot have depended on writing one.
    EXPECT_THAT(test.infoLines, ElementsAre(HasSubstr("Report written")));
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(kept));
}

TEST_F(HarnessTest, NothingRunsWhileTheSceneIsBeingEdited) {
    // Called directly, since Fly would start the world and so end the editing.
    Harness::RunSupportOnlyStatic(scene);
    EXPECT_THAT(test.TakeProblems(), IsEmpty());
    Harness::RunAllStatic(scene);
    EXPECT_THAT(test.TakeProblems(), ElementsAre(StartsWith("[ZAVT QA] RunAll requires Play Mode")));
    EXPECT_FALSE(harness.IsInProgress());
}

TEST_F(HarnessTest, ARunThatIsAskedForDuringAnotherChangesNothing) {
    // A reference of 9 with a tolerance of 0.05 is bound to fail. Had the rebaseline request taken
    // hold, the reference would have been replaced and the failure expected below would be
    // missing.
    WriteBaselineFile(baselines / "F-05.json", {"F-05", {{"igeFactorLow", 9, 0.05f}}});
    Start(Harness::RunAllStatic);
    Harness::RunAllRebaselineStatic(scene);
    Harness::RunCamerasOnlyStatic(scene);
    harness.RunAll();
    Finish();

    // One warning for each of the three refused requests, whether made through a static entry
    // point or on the harness itself.
    EXPECT_THAT(test.TakeProblems(), AllOf(SizeIs(3), Each(HasSubstr("in progress"))));
    EXPECT_THAT(FailedMetrics(), ElementsAre("igeFactorLow"));
}

TEST_F(HarnessTest, AnErrorEndsTheRunWithoutAReportAndTheNextRunIsSound) {
    Start(Harness::RunAttitudeLimitOnlyStatic);
    // The run needs a few steps under way, because the airframe looked up next must already exist.
    test.Step(5);
    scene.FindObject(Harness::Airframe)->Destroy();
    Finish();
    EXPECT_THAT(test.TakeProblems(), SizeIs(1));
    EXPECT_FALSE(harness.IsComplete());
    EXPECT_FALSE(fs::exists(reports));

    Fly(Harness::RunAttitudeLimitOnlyStatic);
    EXPECT_TRUE(harness.IsComplete());
}

TEST_F(HarnessTest, AHandOnARealKeyboardDoesNotDisturbTheInputSuites) {
    Keyboard& real = scene.Service<Devices>().Add<Keyboard>();
    Start(Harness::RunInputOnlyStatic);
    // Queued again before each step, so the key is held throughout the run and not just at its
    // start.
    Finish([&] { real.Queue({Key::S}); });

    EXPECT_THAT(FailedMetrics(), IsEmpty());
    // The run must leave the real device switched on, whatever it did with it meanwhile.
    EXPECT_TRUE(real.IsEnabled());
}

TEST_F(HarnessTest, ADeadEngineSoundFailsTheAudioSuite) {
    Start(Harness::RunSupportOnlyStatic);
    Finish([&] {
        // The lookup is repeated each frame because it finds nothing until an active audio
        // component is in the scene.
        if (auto* audio = scene.FindAny<ZAVT_Audio>(Include::ActiveOnly)) audio->SetEnabled(false);
    });
    EXPECT_THAT(FailedMetrics(), ElementsAre("audioVolumeTracksRpm"));
    EXPECT_EQ(results["F-13"].result, "FAIL");
}

TEST_F(HarnessTest, TheRealisticRigIsJudgedInTheAir) {
    std::optional<float> lastHeight;
    Start(Harness::RunAllStatic);
    Finish([&] {
        // Overwritten while the rig exists, so the height from its last frame remains after it is
        // gone. If it never appears, the value stays empty and the expectation fails.
        if (const SceneObject* rig = scene.FindObject("ZAVT_RealisticRig")) lastHeight = rig->Position().y;
    });
    EXPECT_THAT(lastHeight, Optional(Gt(10.0f)));
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::QA
