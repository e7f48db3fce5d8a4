/*
 * Judges metrics and suites, and turns a finished report into JSON. A metric gets its verdict in
 * its constructor, ComputeResult sums up the verdicts of a suite, and WriteReportFile stores both
 * as they stand without judging anything again. ComputeResult therefore has to run after the last
 * metric is added and before the report is written.
 */
#include "ZAVT_QA/ZAVT_TestReport.h"

#include "Platform/Storage/Json.h"

namespace GravenfoldGames::ZAVT::QA {

namespace {

const char* NameOf(ZAVT_MetricSource source) {
    // Indexed by the enum's value, so the order has to match ZAVT_MetricSource, and a new source
    // needs its name here. IsFrom compares these same names.
    constexpr const char* Names[] = {"Invariant", "Baseline", "Bootstrap"};
    return Names[static_cast<int>(source)];
}

Json ToJson(const ZAVT_TestMetric& metric) {
    return {{"name", metric.name},
            {"value", FloatToJson(metric.value)},
            {"baseline", FloatToJson(metric.baseline)},
            {"tolerance", FloatToJson(metric.tolerance)},
            {"pass", metric.pass},
            {"source", metric.source}};
}

Json ToJson(const ZAVT_TestSuiteResult& suite) {
    Json metrics = Json::array();
    for (const ZAVT_TestMetric& metric : suite.metrics) metrics.push_back(ToJson(metric));
    return {{"id", suite.id}, {"result", suite.result}, {"notes", suite.notes}, {"metrics", metrics}};
}

}  // namespace

// The limit itself passes: with a reference of 1 and 0.5 allowed, 1.5 passes and 1.75 does not. An
// infinite value fails even against itself, as the difference is NaN. Changing a field later does
// not change the verdict.
ZAVT_TestMetric::ZAVT_TestMetric(std::string metricName, float measured, float reference, float allowed,
                                 ZAVT_MetricSource from)
    : name(std::move(metricName)),
      value(measured),
      baseline(reference),
      tolerance(allowed),
      pass(std::abs(measured - reference) <= allowed),
      source(NameOf(from)) {}

bool ZAVT_TestMetric::IsFrom(ZAVT_MetricSource wanted) const {
    return source == NameOf(wanted);
}

void ZAVT_TestSuiteResult::ComputeResult() {
    // A suite without metrics keeps this result.
    result = "PASS";
    for (const ZAVT_TestMetric& metric : metrics) {
        if (metric.pass) continue;
        if (metric.IsFrom(ZAVT_MetricSource::Invariant)) {
            result = "FAIL";
            // Nothing outranks a failed invariant, so the search can stop. After "REGRESSED" it
            // has to go on, because an invariant further down may still fail.
            return;
        }
        result = "REGRESSED";
    }
}

std::filesystem::path WriteReportFile(const std::function<std::filesystem::path(int)>& nameOf,
                                      const ZAVT_TestReport& report) {
    // Suites and their metrics keep the order in which they were added.
    Json suites = Json::array();
    for (const ZAVT_TestSuiteResult& suite : report.suites) suites.push_back(ToJson(suite));

    return WriteNewJsonFile(nameOf, {{"schemaVersion", report.schemaVersion},
                                     {"package", report.package},
                                     {"engineVersion", report.engineVersion},
                                     {"airframe", report.airframe},
                                     {"mass", FloatToJson(report.mass)},
                                     {"gravity", FloatToJson(report.gravity)},
                                     {"fixedDeltaTime", FloatToJson(report.fixedDeltaTime)},
                                     {"profile", FloatToJson(report.profile)},
                                     {"suites", suites}});
}

}  // namespace GravenfoldGames::ZAVT::QA
