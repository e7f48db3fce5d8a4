#pragma once

#include <filesystem>
#include <optional>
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

/// Throws `std::filesystem::filesystem_error` if the file is missing or cannot be read, and another exception if it
/// cannot be parsed or a member is missing or of the wrong type. Other members are ignored.
ZAVT_SuiteBaseline ReadBaselineFile(const std::filesystem::path& file);

/// Rewrites what the harness owns in the file there, and keeps whatever else a person wrote into it as it stands, in
/// its place: notes, the entries of metrics that are no longer measured, and every entry after the first of a name,
/// which is the one read. Of members that repeat a name in the file's object, or in an entry that the harness owns,
/// only the last text is kept, at the place of the first. A file there that cannot be parsed may hold tolerances set by
/// hand, so it is first set aside as ".bad", and the answer is where it went. A file there that cannot be read is not
/// written over: that throws.
std::optional<std::filesystem::path> WriteBaselineFile(const std::filesystem::path& file,
                                                       const ZAVT_SuiteBaseline& baseline);

}  // namespace GravenfoldGames::ZAVT::QA
