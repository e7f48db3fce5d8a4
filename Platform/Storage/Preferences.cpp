#include "Platform/Storage/Preferences.h"

#include <cmath>
#include <limits>
#include <system_error>

#include <fmt/core.h>

#include "Platform/Base/Math.h"
#include "Platform/Base/Printable.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

namespace GravenfoldGames {

namespace fs = std::filesystem;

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

/// What a save failed for: its error, whatever the file and the words.
std::string CauseOf(const std::exception& error) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        return fmt::format("{} {}", system->code().category().name(), system->code().value());
    }
    return error.what();
}

}  // namespace

Preferences::Preferences(const fs::path& directory, const Log& worldLog) : log(worldLog) {
    if (directory.empty()) return;

    file = fs::absolute(directory) / "preferences.json";
    RemoveLeftoverDrafts(file);
    Load();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::optional<double>& number = NumberAt(key);
    return number && IsInt(*number) ? SaturatingCast<int>(*number) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const std::optional<double>& number = NumberAt(key);
    return number && IsInRangeOf<float>(*number) ? static_cast<float>(*number) : fallback;
}

Preferences::~Preferences() {
    // A last try for what earlier saves could not write, as on a disk that has room again. What it cannot write is lost
    // for good, which is told whatever was told before.
    if (file.empty() || unsaved.empty()) return;
    std::string why = fmt::format("{} can be neither understood nor set aside", file.string());
    try {
        if (Save()) return;
    } catch (const std::exception& error) {
        why = error.what();
    }
    log.Warning(fmt::format(
        "The preferences could not be saved as the program ended, so what was set since the last save is lost: {}",
        Printable(why)));
}

void Preferences::SaveIfChanged() {
    if (!std::exchange(changed, false) || file.empty()) return;
    try {
        Save();
    } catch (const std::exception& error) {
        // What was set stays unsaved, for the next save to try again. Each cause is told once, not at every change.
        if (!warnedCauses.insert(CauseOf(error)).second) return;
        log.Warning(
            fmt::format("The preferences cannot be saved for now; what was set is kept, and saved with the next change "
                        "that can be: {}",
                        Printable(error.what())));
    }
}

bool Preferences::Save() {
    if (!mayWrite) return false;
    std::optional<Members> saved;
    ChangeFile(
        file,
        [&](const std::optional<std::string>& standing) -> std::optional<std::string> {
            saved = SavedOver(standing);
            return saved ? std::optional(TextOf(*saved)) : std::nullopt;
        },
        setAside);
    if (!saved) return false;
    for (const auto& [key, member] : saved->Entries()) {
        if (!unsaved.contains(key) && NumberAt(key) != member.number) takenFromOthers.insert(key);
    }
    stored = std::move(*saved);
    unsaved.clear();
    setAside.clear();
    warnedCauses.clear();
    return true;
}

const std::optional<double>& Preferences::NumberAt(std::string_view key) const {
    static const std::optional<double> none;
    const Member* member = stored.Find(key);
    return member ? member->number : none;
}

void Preferences::Set(std::string_view key, double value) {
    const auto taken = takenFromOthers.find(key);
    if (NumberAt(key) == value && taken == takenFromOthers.end()) return;
    if (taken != takenFromOthers.end()) takenFromOthers.erase(taken);
    stored.Put(std::string(key), {ToJson(value).dump(), value});
    unsaved.emplace(key);
    changed = true;
}

void Preferences::Load() {
    std::optional<std::string> text;
    try {
        text = ReadFileIfAny(file);
    } catch (const fs::filesystem_error& error) {
        // Every save reads the file first, so none goes over it while it stands; once it is gone, or can be read, the
        // next save goes through. A save that fails for the same cause meanwhile is not told again.
        warnedCauses.insert(CauseOf(error));
        log.Warning(fmt::format("{} cannot be read, so the defaults apply and nothing is saved over it: {}",
                                Printable(file.string()), error.code().message()));
        return;
    }
    if (!text) return;
    if (std::optional<Members> members = Understood(*text, "the defaults apply")) stored = std::move(*members);
}

std::optional<Preferences::Members> Preferences::SavedOver(const std::optional<std::string>& standing) {
    const auto withWhatWasSet = [&](Members saved) {
        for (const auto& [key, member] : stored.Entries()) {
            if (unsaved.contains(key)) saved.Put(key, member);
        }
        return saved;
    };
    if (!standing) return withWhatWasSet({});
    if (std::optional<Members> members = Understood(*standing, "what was last read from it is saved again")) {
        return withWhatWasSet(std::move(*members));
    }
    // Spoilt since it was last read, as by a writer that was cut short: what was understood of it then holds still,
    // with what was set here since.
    return mayWrite ? std::optional(stored) : std::nullopt;
}

std::optional<Preferences::Members> Preferences::Understood(std::string_view text, std::string_view consequence) {
    try {
        Members members;
        for (JsonMember& member : ParseJsonMembers(text)) {
            const Json& value = member.value;
            members.Put(std::move(member.key), {std::string(member.text),
                                                value.is_number() ? std::optional(value.get<double>()) : std::nullopt});
        }
        return members;
    } catch (const JsonError& error) {
        SetAside(error.what(), consequence);
        return std::nullopt;
    }
}

void Preferences::SetAside(std::string_view why, std::string_view consequence) {
    try {
        setAside = SetAsideAsBad(file);
        log.Warning(fmt::format("{} cannot be understood, so {}, and it has been kept as {}: {}",
                                Printable(file.string()), consequence, Printable(setAside.string()), why));
    } catch (const fs::filesystem_error& stuck) {
        mayWrite = false;
        log.Warning(
            fmt::format("{} cannot be understood, so {}, and as it cannot be set aside ({}), nothing is "
                        "saved over it: {}",
                        Printable(file.string()), consequence, stuck.code().message(), why));
    }
}

std::string Preferences::TextOf(const Members& members) {
    if (members.Entries().empty()) return "{}\n";
    std::string text = "{\n";
    for (const auto& [key, member] : members.Entries()) {
        text += fmt::format("    {}: {}{}\n", Json(key).dump(), member.text,
                            &key == &members.Entries().back().first ? "" : ",");
    }
    return text + "}\n";
}

}  // namespace GravenfoldGames
