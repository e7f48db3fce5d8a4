#include "ZAVT_QA/ZAVT_SuiteBaseline.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Platform/Storage/KeyedList.h"

namespace GravenfoldGames::ZAVT::QA {

namespace fs = std::filesystem;

namespace {

/// Members in their order, each with its value as the text that stands for it.
using MemberTexts = KeyedList<std::string>;

constexpr int Indent = 4;  ///< spaces for each level, as the JSON writer lays out a file

ZAVT_SuiteBaseline BaselineFrom(const Json& json) {
    ZAVT_SuiteBaseline baseline{.suite = json.at("suite").get<std::string>()};
    for (const Json& entry : json.at("metrics").get_ref<const Json::array_t&>()) {
        baseline.metrics.push_back({entry.at("name").get<std::string>(), FloatFromJson(entry.at("value")),
                                    FloatFromJson(entry.at("tolerance"))});
    }
    return baseline;
}

/// The members of an object's text, as the reader takes them.
MemberTexts MembersOf(std::string_view object) {
    MemberTexts members;
    for (const JsonMember& member : ParseJsonMembers(object)) members.Put(member.key, std::string(member.text));
    return members;
}

/// Laid out at that depth as the JSON writer lays out an object, with the values' texts as they are.
std::string ObjectText(const MemberTexts& members, int depth) {
    if (members.Entries().empty()) return "{}";
    std::string text = "{";
    for (const auto& [key, value] : members.Entries()) {
        text += fmt::format("{}\n{:{}}{}: {}", &key == &members.Entries().front().first ? "" : ",", "",
                            Indent * (depth + 1), Json(key).dump(), value);
    }
    return text + fmt::format("\n{:{}}}}", "", Indent * depth);
}

std::string ArrayText(const std::vector<std::string>& elements, int depth) {
    if (elements.empty()) return "[]";
    std::string text = "[";
    for (const std::string& element : elements) {
        text += fmt::format("{}\n{:{}}{}", &element == &elements.front() ? "" : ",", "", Indent * (depth + 1), element);
    }
    return text + fmt::format("\n{:{}}]", "", Indent * depth);
}

constexpr int EntryDepth = 2;  ///< in the list of metrics, in the file's object

/// An entry as it stood, with the values that the harness owns in it replaced.
std::string EntryText(const ZAVT_BaselineMetric& entry, MemberTexts standing) {
    for (auto& [key, text] : standing.Entries()) {
        if (key == "name") text = Json(entry.name).dump();
        if (key == "value") text = FloatToJson(entry.value).dump();
        if (key == "tolerance") text = FloatToJson(entry.tolerance).dump();
    }
    return ObjectText(standing, EntryDepth);
}

std::string NewEntryText(const ZAVT_BaselineMetric& entry) {
    return EntryText(entry, {{"name", ""}, {"value", ""}, {"tolerance", ""}});
}

/// Each entry that stood there in its place, those of the metrics measured with the new values, and then the entries
/// that are new. The harness owns only the first entry of a name, the one that it reads: an entry of a metric no
/// longer measured, or one that repeats the name of an earlier entry, is the person's and stays as it stood.
std::string MetricsText(const ZAVT_SuiteBaseline& baseline, std::string_view standing) {
    std::vector<std::string> entries;
    std::set<std::string, std::less<>> named;  ///< by the entries so far
    for (const std::string_view text :
         standing.empty() ? std::vector<std::string_view>{} : ParseJsonElements(standing)) {
        std::string name = ParseJson(text).at("name").get<std::string>();
        const ZAVT_BaselineMetric* measured = baseline.Find(name);
        if (named.insert(std::move(name)).second && measured) {
            entries.push_back(EntryText(*measured, MembersOf(text)));
        } else {
            entries.emplace_back(text);
        }
    }
    for (const ZAVT_BaselineMetric& entry : baseline.metrics) {
        if (named.insert(entry.name).second) entries.push_back(NewEntryText(entry));
    }
    return ArrayText(entries, 1);
}

/// The file as it stood, with what the harness owns in it replaced. Every other member keeps its text and its place,
/// the last text of a repeated name in the place of the first.
std::string BaselineText(const ZAVT_SuiteBaseline& baseline, std::string_view standing) {
    MemberTexts members = standing.empty() ? MemberTexts{{"suite", ""}, {"metrics", ""}} : MembersOf(standing);
    for (auto& [key, text] : members.Entries()) {
        if (key == "suite") text = Json(baseline.suite).dump();
        if (key == "metrics") text = MetricsText(baseline, text);
    }
    return ObjectText(members, 0) + '\n';
}

}  // namespace

const ZAVT_BaselineMetric* ZAVT_SuiteBaseline::Find(std::string_view name) const {
    const auto entry = std::ranges::find(metrics, name, &ZAVT_BaselineMetric::name);
    return entry == metrics.end() ? nullptr : &*entry;
}

ZAVT_SuiteBaseline ReadBaselineFile(const fs::path& file) {
    return BaselineFrom(ReadJsonFile(file));
}

std::optional<fs::path> WriteBaselineFile(const fs::path& file, const ZAVT_SuiteBaseline& baseline) {
    std::optional<fs::path> aside;
    ChangeFile(file, [&](const std::optional<std::string>& standing) {
        if (!standing) return BaselineText(baseline, {});
        try {
            BaselineFrom(ParseJson(*standing));
        } catch (const std::exception&) {
            aside = SetAsideAsBad(file);
            return BaselineText(baseline, {});
        }
        return BaselineText(baseline, *standing);
    });
    return aside;
}

}  // namespace GravenfoldGames::ZAVT::QA
