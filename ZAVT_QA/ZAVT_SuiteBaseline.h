#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace GravenfoldGames::ZAVT::QA {

struct ZAVT_BaselineMetric {
    std::string name{};
    float value = 0.0f;
    float tolerance = 0.0f;
};

/// The references that one suite carries from run to run.
struct ZAVT_SuiteBaseline {
    /// The first entry of exactly that name, or null.
    const ZAVT_BaselineMetric* Find(std::string_view name) const;

    std::string suite{};
    std::vector<ZAVT_BaselineMetric> metrics{};
};

/// Throws if the file cannot be read or parsed, or a member is missing or of the wrong type. Other members are ignored.
ZAVT_SuiteBaseline ReadBaselineFile(const std::filesystem::path& file);

/// A file there that `ReadBaselineFile` refuses may hold tolerances set by hand, so it is first set aside as ".bad".
void WriteBaselineFile(const std::filesystem::path& file, const ZAVT_SuiteBaseline& baseline);

}  // namespace GravenfoldGames::ZAVT::QA
