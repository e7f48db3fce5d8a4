#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Core/ZAVT_Version.h"

namespace GravenfoldGames::ZAVT::QA {

/// Where the reference of a metric comes from.
enum class ZAVT_MetricSource {
    Invariant = 0,  ///< an expectation written into the suite
    Baseline = 1,   ///< the suite's baseline file
    Bootstrap = 2,  ///< nothing was stored yet, so the value is its own reference
};

/// One measurement, judged when it is made. It passes when it lies within the tolerance, and never with a NaN in it.
struct ZAVT_TestMetric {
    ZAVT_TestMetric() = default;
    ZAVT_TestMetric(std::string metricName, float measured, float reference, float allowed, ZAVT_MetricSource from);

    bool IsFrom(ZAVT_MetricSource wanted) const;

    std::string name;  ///< ends in its unit
    float value = 0.0f;
    float baseline = 0.0f;
    float tolerance = 0.0f;
    bool pass = false;
    std::string source;  ///< the name of a `ZAVT_MetricSource`
};

/// The larger of the two. Unlike `std::max` it keeps a NaN, so that a simulation that blew up cannot pass for a calm
/// one.
inline float Peak(float soFar, float sample) {
    return sample > soFar || std::isnan(sample) ? sample : soFar;
}

struct ZAVT_TestSuiteResult {
    /// "FAIL" if an invariant failed, else "REGRESSED" if any other metric did, else "PASS".
    void ComputeResult();
    bool Passed() const { return result == "PASS"; }

    std::string id{};
    std::string result{};
    std::string notes{};
    std::vector<ZAVT_TestMetric> metrics{};
};

/// What one run found.
struct ZAVT_TestReport {
    int schemaVersion = 1;
    std::string package = std::string(ZAVT_Version::ProductShortName) + ' ' + ZAVT_Version::Version;
    std::string engineVersion{};
    std::string airframe{};
    float mass = 0.0f;            ///< kg, of the bench rig; 0 in a run without it
    float gravity = 0.0f;         ///< m/s², negative downward
    float fixedDeltaTime = 0.0f;  ///< s
    float profile = 0.0f;         ///< a label of the run, not read from any rig
    std::vector<ZAVT_TestSuiteResult> suites{};
};

/// Writes the report under the first free one of the names `nameOf(0)`, `nameOf(1)`, ..., and answers with the name
/// it took. No file is replaced, also when other processes write reports at the same moment.
std::filesystem::path WriteReportFile(const std::function<std::filesystem::path(int)>& nameOf,
                                      const ZAVT_TestReport& report);

}  // namespace GravenfoldGames::ZAVT::QA
