#include "Platform/Storage/Preferences.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "Platform/Base/Math.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

namespace GravenfoldGames {

namespace {

template <class T>
bool IsInRangeOf(double value) {
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

bool IsInt(double value) {
    return IsInRangeOf<int>(value) && value == std::trunc(value);
}

Json ToJson(double value) {
    if (IsInt(value)) return SaturatingCast<int>(value);
    return IsInRangeOf<float>(value) ? FloatToJson(static_cast<float>(value)) : Json(value);
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& directory, const Log& worldLog) : log(worldLog) {
    if (directory.empty()) return;

    file = std::filesystem::absolute(directory) / "preferences.json";
    std::error_code unreachable;
    if (!std::filesystem::exists(file, unreachable)) return;
    try {
        Load();
    } catch (const std::exception& error) {
        log.Warning(fmt::format("{} cannot be understood, so the defaults apply: {}", file.string(), error.what()));
        fileIsBad = changed = true;
        SaveIfChanged();
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto entry = values.find(key);
    return entry != values.end() && IsInt(entry->second) ? SaturatingCast<int>(entry->second) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto entry = values.find(key);
    return entry != values.end() && IsInRangeOf<float>(entry->second) ? static_cast<float>(entry->second) : fallback;
}

void Preferences::Set(std::string_view key, double value) {
    const auto entry = values.find(key);
    if (entry != values.end() && entry->second == value) return;

    values.insert_or_assign(std::string(key), value);
    changed = true;
}

void Preferences::SaveIfChanged() {
    if (!std::exchange(changed, false) || file.empty()) return;
    try {
        Save();
    } catch (const std::exception& error) {
        if (std::exchange(warnedOfSaving, true)) return;
        log.Warning(fmt::format("The preferences cannot be saved, and hold until the program ends: {}", error.what()));
    }
}

void Preferences::Load() {
    const Json json = ReadJsonFile(file);
    if (!json.is_object()) throw std::runtime_error("it holds no object");
    for (const auto& [key, value] : json.items()) {
        if (value.is_number()) values[key] = value.get<double>();
    }
}

void Preferences::Save() {
    if (fileIsBad) SetAsideAsBad(file);
    fileIsBad = false;

    Json json = Json::object();
    for (const auto& [key, value] : values) json[key] = ToJson(value);
    WriteJsonFile(file, json);
}

}  // namespace GravenfoldGames
