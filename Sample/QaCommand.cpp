#include "Sample/QaCommand.h"

#include <algorithm>

#include <fmt/core.h>

#include "Platform/Base/Printable.h"
#include "ZAVT_QA/ZAVT_TestHarness.h"

namespace GravenfoldGames::ZAVT::Sample {

using namespace QA;

namespace {

struct NamedRun {
    std::string_view name;
    void (*start)(Scene&);
};

constexpr NamedRun Runs[] = {{"all", ZAVT_TestHarness::RunAllStatic},
                             {"rebaseline", ZAVT_TestHarness::RunAllRebaselineStatic},
                             {"input", ZAVT_TestHarness::RunInputOnlyStatic},
                             {"cameras", ZAVT_TestHarness::RunCamerasOnlyStatic},
                             {"camera-layers", ZAVT_TestHarness::RunCameraLayersOnlyStatic},
                             {"support", ZAVT_TestHarness::RunSupportOnlyStatic},
                             {"attitude-limit", ZAVT_TestHarness::RunAttitudeLimitOnlyStatic}};

ZAVT_TestHarness& StartRun(Scene& scene, const std::string& name) {
    const auto run = std::ranges::find(Runs, name, &NamedRun::name);
    if (run == std::end(Runs)) throw std::invalid_argument("There is no run named '" + name + "'.");
    run->start(scene);
    return *scene.FindAny<ZAVT_TestHarness>(Include::ActiveOnly);
}

/// Tells of each suite as it ends, and keeps the score.
class Scoreboard : public Tracked {
public:
    explicit Scoreboard(std::ostream& output) : out(output) {}

    void Enter(const ZAVT_TestSuiteResult& suite) {
        out << fmt::format("{}  {}\n", suite.id, suite.result);
        for (const ZAVT_TestMetric& metric : suite.metrics) {
            if (metric.IsFrom(ZAVT_MetricSource::Baseline)) ++metricsWithStoredReference;
            if (metric.IsFrom(ZAVT_MetricSource::Bootstrap)) ++metricsWithoutReference;
            if (metric.pass) continue;
            out << fmt::format("      {}: value {}, reference {}, tolerance {}\n", metric.name, metric.value,
                               metric.baseline, metric.tolerance);
        }
        ++suites;
        if (suite.Passed()) ++suitesPassed;
    }

    ExitStatus SumUp() const {
        out << fmt::format("Suites passed: {} of {}. Metrics without a stored reference: {}.\n", suitesPassed, suites,
                           metricsWithoutReference);
        return suitesPassed == suites ? ExitStatus::Success : ExitStatus::SuiteFailed;
    }

    /// The run looked for references and found not one, which is a surprise unless this is the first run ever.
    bool FoundNoReference() const { return metricsWithoutReference > 0 && metricsWithStoredReference == 0; }

private:
    std::ostream& out;
    int suites = 0;
    int suitesPassed = 0;
    int metricsWithStoredReference = 0;
    int metricsWithoutReference = 0;
};

}  // namespace

std::vector<std::string> QaRunNames() {
    std::vector<std::string> names;
    for (const NamedRun& run : Runs) names.emplace_back(run.name);
    return names;
}

ExitStatus RunQa(const QaOptions& options, World::Settings settings, Console console) {
    // No suite reads or sets a preference, so a run leaves the user's file as it is, even one that cannot be parsed.
    settings.preferencesInFile = false;
    World world(std::move(settings));
    world.Start();
    ZAVT_TestHarness& harness = StartRun(world.GetScene(), options.run);

    Scoreboard scoreboard(console.out);
    harness.OnSuiteFinished.Subscribe(scoreboard, &Scoreboard::Enter);
    while (harness.IsInProgress()) world.Advance(1.0 / options.framesPerSecond);

    if (harness.IsComplete()) {
        // A data directory of the wrong tree would look the same, so the place is named.
        if (scoreboard.FoundNoReference()) {
            console.err << fmt::format(
                "warning: No baseline was found in {}, so each baselined metric was judged against itself.\n",
                Printable(harness.BaselineDir().string()));
        }
        return scoreboard.SumUp();
    }
    console.err << "That error ended the run, and no report was written.\n";
    return ExitStatus::Error;
}

}  // namespace GravenfoldGames::ZAVT::Sample
