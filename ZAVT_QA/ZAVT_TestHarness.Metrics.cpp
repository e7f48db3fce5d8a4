/*
 * Turns measurements into judged metrics, and moves baselines and reports between memory and disk.
 * A suite loads its baseline, adds metrics that are judged as they are added, and hands its result
 * to FinishSuite. AddBaselined notes in baselinesDirty that a reference was missing, and by this
 * or rebaseline the full run decides whether to call WriteBaselines. The report goes to a file of
 * its own.
 */
#include "ZAVT_QA/ZAVT_TestHarness.h"

#include <algorithm>

#include <fmt/core.h>

#include "Platform/Base/Printable.h"
#include "Platform/Storage/Directories.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/UtcTime.h"

namespace GravenfoldGames::ZAVT::QA {

namespace fs = std::filesystem;

void ZAVT_TestHarness::AddInvariant(ZAVT_TestSuiteResult& s, std::string name, float value, float baseline, float tol) {
    s.metrics.emplace_back(std::move(name), value, baseline, tol, ZAVT_MetricSource::Invariant);
}

void ZAVT_TestHarness::AddCondition(ZAVT_TestSuiteResult& s, std::string name, bool holds) {
    // A condition that holds is 1 against 1 and passes; one that does not is 0 against 1, which is
    // outside the tolerance of 0.5.
    AddInvariant(s, std::move(name), holds ? 1.0f : 0.0f, 1.0f, 0.5f);
}

void ZAVT_TestHarness::AddBaselined(ZAVT_TestSuiteResult& s, const Baseline& bl, std::string name, float value,
                                    float bootstrapTol) {
    // With 10 stored at a tolerance of 0.5, a measured 10.8 fails. When re-baselining, 10.8
    // becomes the reference and passes, while the stored tolerance is kept, since it may have been
    // set by hand.
    if (const ZAVT_BaselineMetric* stored = bl ? bl->Find(name) : nullptr) {
        const float reference = rebaseline ? value : stored->value;
        s.metrics.emplace_back(std::move(name), value, reference, stored->tolerance, ZAVT_MetricSource::Baseline);
    } else {
        // Without a stored entry the value is compared with itself, so a finite one passes if
        // bootstrapTol is not negative.
        s.metrics.emplace_back(std::move(name), value, value, bootstrapTol, ZAVT_MetricSource::Bootstrap);
        baselinesDirty = true;
    }
}

void ZAVT_TestHarness::FinishSuite(ZAVT_TestReport& report, ZAVT_TestSuiteResult s) {
    s.ComputeResult();
    // The result is computed before the move. Listeners get a reference into report.suites, which
    // may move when a later suite is added, so they have to copy what they keep.
    OnSuiteFinished.Raise(report.suites.emplace_back(std::move(s)));
}

fs::path ZAVT_TestHarness::BaselineDir() const {
    // The data directory is never a link, so ".." can be taken as it is written.
    return (GetScene().Service<Directories>().Data() / ".." / "Docs" / "qa" / "baselines" / Airframe)
        .lexically_normal();
}

fs::path ZAVT_TestHarness::BaselineFile(const std::string& suiteId) const {
    return BaselineDir() / (suiteId + ".json");
}

ZAVT_TestHarness::Baseline ZAVT_TestHarness::LoadBaseline(const std::string& suiteId) const {
    const fs::path file = BaselineFile(suiteId);
    // A missing file gives no baseline silently, one that cannot be parsed gives none with a
    // warning, and one that cannot be read ends in an exception. The filesystem_error handler has
    // to stand first, because the std::exception handler would catch that type too.
    try {
        return ReadBaselineFile(file);
    } catch (const fs::filesystem_error& error) {
        if (IsNoFile(error)) return std::nullopt;
        // Judged against nothing, the suite would pass, and the file would be written over at the end.
        throw std::runtime_error(fmt::format("[ZAVT QA] {} cannot be read, so the suites cannot be judged: {}",
                                             Printable(file.string()), error.code().message()));
    } catch (const std::exception& error) {
        GetScene().GetLog().Warning(fmt::format("[ZAVT QA] {} cannot be understood and counts as missing: {}",
                                                Printable(file.string()), Printable(error.what())));
    }
    return std::nullopt;
}

void ZAVT_TestHarness::RemoveLeftoverBaselineDrafts(const ZAVT_TestReport& report) const {
    for (const ZAVT_TestSuiteResult& suite : report.suites) {
        // A suite with nothing but invariants is never given a baseline file, so there is nothing
        // to sweep for it.
        const bool baselined = std::ranges::any_of(
            suite.metrics, [](const ZAVT_TestMetric& metric) { return !metric.IsFrom(ZAVT_MetricSource::Invariant); });
        if (baselined) RemoveLeftoverDrafts(BaselineFile(suite.id));
    }
}

void ZAVT_TestHarness::WriteBaselines(const ZAVT_TestReport& report) const {
    for (const ZAVT_TestSuiteResult& suite : report.suites) {
        ZAVT_SuiteBaseline baseline{.suite = suite.id};
        bool due = false;
        for (const ZAVT_TestMetric& metric : suite.metrics) {
            if (metric.IsFrom(ZAVT_MetricSource::Invariant)) continue;
            // When re-baselining, a metric's reference is its measured value already.
            baseline.metrics.push_back({metric.name, metric.baseline, metric.tolerance});
            // One bootstrapped metric makes the whole file due. With two stored metrics and one
            // new, all three are passed on, the stored two with their old references.
            due = due || rebaseline || metric.IsFrom(ZAVT_MetricSource::Bootstrap);
        }
        if (!due) continue;

        const fs::path file = BaselineFile(suite.id);
        if (const std::optional<fs::path> aside = WriteBaselineFile(file, baseline)) {
            GetScene().GetLog().Warning(fmt::format("[ZAVT QA] {} could not be understood, and has been kept as {}",
                                                    Printable(file.string()), Printable(aside->string())));
        }
    }
    GetScene().GetLog().Info("[ZAVT QA] Baselines written to " + Printable(BaselineDir().string()));
}

void ZAVT_TestHarness::WriteReport(const ZAVT_TestReport& report) {
    const fs::path directory = GetScene().Service<Directories>().PersistentData() / "ZAVT_QA" / "reports";
    // Named by the time. A run takes a fraction of a second, so the name may be taken, and then a later second serves.
    constexpr std::string_view Ending = "_phase12.json";
    // The filter limits the sweep to drafts of reports, whatever else lies in the directory.
    RemoveLeftoverDrafts(directory, [&](std::string_view name) { return name.ends_with(Ending); });
    const UtcTime now = UtcNow();
    const fs::path file = WriteReportFile(
        [&](int later) {
            // If the name for 14:05:59 is taken, the next try is 14:06:00; adding to the time
            // rather than to its digits carries over minutes and days.
            return directory / (FormatUtc(now + std::chrono::seconds(later), "yyyyMMdd_HHmmss") + std::string(Ending));
        },
        report);
    // Set only once the file is written, so after a failed write it still names the previous
    // report.
    lastReportPath = file;
    GetScene().GetLog().Info("[ZAVT QA] Report written: " + Printable(file.string()));
}

}  // namespace GravenfoldGames::ZAVT::QA
