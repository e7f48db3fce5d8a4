#include "ZAVT_QA/ZAVT_SuiteBaseline.h"

#include <algorithm>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

namespace GravenfoldGames::ZAVT::QA {

namespace fs = std::filesystem;

const ZAVT_BaselineMetric* ZAVT_SuiteBaseline::Find(std::string_view name) const {
    const auto entry = std::ranges::find(metrics, name, &ZAVT_BaselineMetric::name);
    return entry == metrics.end() ? nullptr : &*entry;
}

ZAVT_SuiteBaseline ReadBaselineFile(const fs::path& file) {
    const Json json = ReadJsonFile(file);
    ZAVT_SuiteBaseline baseline{.suite = json.at("suite").get<std::string>()};
    for (const Json& entry : json.at("metrics").get_ref<const Json::array_t&>()) {
        baseline.metrics.push_back({entry.at("name").get<std::string>(), FloatFromJson(entry.at("value")),
                                    FloatFromJson(entry.at("tolerance"))});
    }
    return baseline;
}

std::optional<fs::path> WriteBaselineFile(const fs::path& file, const ZAVT_SuiteBaseline& baseline) {
    std::optional<fs::path> aside;
    try {
        ReadBaselineFile(file);
    } catch (const fs::filesystem_error& error) {
        if (!IsNoFile(error)) throw;
    } catch (const std::exception&) {
        aside = SetAsideAsBad(file);
    }

    Json metrics = Json::array();
    for (const auto& [name, value, tolerance] : baseline.metrics) {
        metrics.push_back({{"name", name}, {"value", FloatToJson(value)}, {"tolerance", FloatToJson(tolerance)}});
    }
    WriteJsonFile(file, {{"suite", baseline.suite}, {"metrics", metrics}});
    return aside;
}

}  // namespace GravenfoldGames::ZAVT::QA
