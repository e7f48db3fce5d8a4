/*
 * Checks the parts the flight suites stand on, without a scene or an aircraft. The first tests
 * follow a measurement on its way out: a metric judges itself against its baseline, a suite draws
 * one result from its metrics, and a report file carries both as JSON. Two more cover the baseline
 * files, which are refused when malformed and rewritten around what else they hold. The last two
 * cover access to members by name and the step counts of the waits. Tests that write files do so
 * in a temporary directory of their own.
 */
#include <gtest/gtest.h>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Tests/Support/TemporaryDirectory.h"
#include "ZAVT_QA/NamedMembers.h"
#include "ZAVT_QA/Waits.h"
#include "ZAVT_QA/ZAVT_SuiteBaseline.h"
#include "ZAVT_QA/ZAVT_TestReport.h"

namespace GravenfoldGames::ZAVT::QA {
namespace {

using enum ZAVT_MetricSource;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(MetricTest, IsJudgedInFloats) {
    const struct {
        float value, baseline, tolerance;
        bool pass;
    } cases[] = {{1.25f, 1, 0.25f, true}, {0.75f, 1, 0.25f, true},    {0.7f, 1, 0.25f, false},
                 {1.2f, 1, 0.2f, false},  {0.35f, 0.25f, 0.1f, true}, {1, 1, -1, false},
                 {NaN, 1, 1, false},      {1, NaN, 1, false},         {1, 1, NaN, false}};
    for (const auto& [value, baseline, tolerance, pass] : cases) {
        EXPECT_EQ(ZAVT_TestMetric("m", value, baseline, tolerance, Invariant).pass, pass)
            << value << " against " << baseline << " ± " << tolerance;
    }
    // A peak that has once met NaN stays NaN, so a later good sample can't hide a bad one. Taking
    // std::max(0, NaN) instead would give 0 and lose it.
    EXPECT_TRUE(std::isnan(Peak(Peak(0, NaN), 1)));
}

TEST(SuiteResultTest, AFailedInvariantOutweighsARegression) {
    const ZAVT_TestMetric good("m", 1, 1, 0, Invariant), broken("m", 0, 1, 0, Invariant);
    const ZAVT_TestMetric moved("m", 0, 1, 0, Baseline), blownUp("m", NaN, NaN, 1, Bootstrap);
    // The source of a failed metric decides its weight: an invariant gives FAIL, a baseline or
    // bootstrap metric gives only REGRESSED, even when its value is NaN. A suite without metrics
    // passes. The last two cases hold the same metrics in both orders, because the result must not
    // depend on which failure came first.
    const std::pair<std::vector<ZAVT_TestMetric>, const char*> cases[] = {{{}, "PASS"},
                                                                          {{good}, "PASS"},
                                                                          {{moved, good}, "REGRESSED"},
                                                                          {{blownUp}, "REGRESSED"},
                                                                          {{moved, broken}, "FAIL"},
                                                                          {{broken, moved}, "FAIL"}};
    for (const auto& [metrics, result] : cases) {
        ZAVT_TestSuiteResult suite{.metrics = metrics};
        suite.ComputeResult();
        EXPECT_EQ(suite.result, result);
    }
}

TEST(ReportFileTest, HoldsItsMembersInOrderAndStaysJsonWhateverTheValues) {
    const TemporaryDirectory directory;
    const ZAVT_TestSuiteResult suite{"F-00", "FAIL", "", {{"m", NaN, 0.1f, 2, Invariant}}};
    // The path comes from a function that takes a number; this one ignores the number and names
    // the same file each time.
    WriteReportFile([&](int) { return directory / "r.json"; },
                    {.engineVersion = "7", .airframe = "A", .gravity = -9.81f, .suites = {suite}});

    // Parsing and dumping compares members, order and values, but not the file's layout. JSON has
    // no number for NaN, so it stands as a string. The float 0.1f must read 0.1 and not
    // 0.10000000149011612, and the numbers not set above appear as 0.0.
    EXPECT_EQ(ReadJsonFile(directory / "r.json").dump(),
              R"({"schemaVersion":1,"package":"ZAVT 2.0.0","engineVersion":"7","airframe":"A","mass":0.0,)"
              R"("gravity":-9.81,"fixedDeltaTime":0.0,"profile":0.0,"suites":[{"id":"F-00","result":"FAIL","notes":"",)"
              R"("metrics":[{"name":"m","value":"NaN","baseline":0.1,"tolerance":2.0,"pass":false,)"
              R"("source":"Invariant"}]}]})");
}

TEST(BaselineFileTest, RefusesMissingAndWronglyTypedMembers) {
    const TemporaryDirectory directory;
    // The texts go from no JSON at all, through a wrong root and a missing or mistyped top-level
    // member, to faults inside one metric. The last shows that a number in quotes is not
    // converted.
    for (const char* text : {"", "[]", R"({"suite": "F-01"})", R"({"metrics": []})", R"({"suite": 1, "metrics": []})",
                             R"({"suite": "F-01", "metrics": {}})", R"({"suite": "F-01", "metrics": null})",
                             R"({"suite": "F-01", "metrics": [{"name": "m", "value": 1}]})",
                             R"({"suite": "F-01", "metrics": [{"name": "m", "value": "1", "tolerance": 1}]})"}) {
        WriteFile(directory / "b.json", text);
        EXPECT_ANY_THROW(ReadBaselineFile(directory / "b.json")) << text;
    }
}

TEST(BaselineFileTest, ARewriteKeepsWhatAPersonWroteThatTheHarnessDoesNotOwn) {
    const TemporaryDirectory directory;
    const auto file = directory / "F-04.json";
    // Both values are exact in binary, so the expected text needs no rounding.
    const ZAVT_SuiteBaseline measured{"F-04", {{"pedalYawRate_dps", 59.25f, 3}, {"reactionYawRate_dps", 20.5f, 6}}};

    WriteBaselineFile(file, measured);
    const std::string fresh = R"({
    "suite": "F-04",
    "metrics": [
        {
            "name": "pedalYawRate_dps",
            "value": 59.25,
            "tolerance": 3.0
        },
        {
            "name": "reactionYawRate_dps",
            "value": 20.5,
            "tolerance": 6.0
        }
    ]
}
)";
    EXPECT_EQ(ReadFile(file), fresh);
    // Writing the same measurements again must leave the file byte for byte as it was, so that an
    // unchanged run makes no difference to it.
    WriteBaselineFile(file, measured);
    EXPECT_EQ(ReadFile(file), fresh);

    // Notes and entries of metrics no longer measured keep their bytes and their places. Of two entries of one name
    // the first counts, and is the harness's; the other is the person's, and stays as it stood.
    WriteFile(file, R"({"note": "after the rotor change",
  "suite": "F-04",
  "metrics": [
    {"name": "gone", "value": 1, "tolerance": 1, "why": [ "no longer measured" ]},
    {"name": "pedalYawRate_dps", "note": "wide on purpose", "value": 500, "tolerance": 30},
    {"name": "pedalYawRate_dps", "value": 99, "tolerance": 1, "note": "dup"}],
  "owner": {"team": "flight"}})");
    EXPECT_EQ(WriteBaselineFile(file, measured), std::nullopt);
    // The first pedalYawRate_dps entry goes from 500 and 30 to 59.25 and 3.0, with its note still
    // between name and value. The second keeps its 99. The metric that had no entry is added at
    // the end of the list, and the lines around the kept entries take the four-space layout of a
    // fresh file.
    EXPECT_EQ(ReadFile(file), R"({
    "note": "after the rotor change",
    "suite": "F-04",
    "metrics": [
        {"name": "gone", "value": 1, "tolerance": 1, "why": [ "no longer measured" ]},
        {
            "name": "pedalYawRate_dps",
            "note": "wide on purpose",
            "value": 59.25,
            "tolerance": 3.0
        },
        {"name": "pedalYawRate_dps", "value": 99, "tolerance": 1, "note": "dup"},
        {
            "name": "reactionYawRate_dps",
            "value": 20.5,
            "tolerance": 6.0
        }
    ],
    "owner": {"team": "flight"}
}
)");
}

// Names match by exact case. Types match exactly too: true is refused for a float, though C++
// would convert it. A field can't be called as if it were a method, even with an argument of its
// type.
TEST(ByNameTest, AWrongNameOrTypeThrows) {
    ZAVT_FlightConfig config({});
    SetByName(config, "maxBankDeg", 15.0f);
    EXPECT_EQ(config.MaxBankDeg(), 15.0f);

    EXPECT_THROW(SetByName(config, "maxbankdeg", 1.0f), std::invalid_argument);
    EXPECT_THROW(SetByName(config, "maxBankDeg", true), std::invalid_argument);
    EXPECT_THROW(CallByName(config, "maxBankDeg", 1.0f), std::invalid_argument);
}

TEST(WaitsTest, CountStepsOnAFloatClock) {
    const auto stepsOf = [](Routine routine) {
        int steps = 0;
        // The first Resume runs up to the first wait and is not counted. From then on each stop
        // that leaves the routine unfinished is one step, so a routine that never waits counts 0.
        for (routine.Resume(); !routine.IsDone(); routine.Resume()) ++steps;
        return steps;
    };
    EXPECT_EQ(stepsOf(WaitTicks(0)), 0);
    EXPECT_EQ(stepsOf(WaitTicks(3)), 3);
    // The counts fit a step of 0.02 s, where 0.5 s takes 25. Three seconds take 151 and not 150,
    // as the summed float steps are still short of 3 after 150; eight seconds take 401 likewise. A
    // WaitUntil whose condition never holds gives up after the same number of steps.
    for (const auto& [seconds, steps] : {std::pair{0.0f, 0}, {0.5f, 25}, {3.0f, 151}, {8.0f, 401}}) {
        EXPECT_EQ(stepsOf(TimedPhase(seconds)), steps);
        EXPECT_EQ(stepsOf(WaitUntil([] { return false; }, seconds)), steps);
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::QA
