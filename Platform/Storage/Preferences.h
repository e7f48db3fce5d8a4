#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Log.h"

namespace GravenfoldGames {

/// The user's settings: numbers by key, kept in "preferences.json". Trouble with that file costs a warning, never an
/// exception, and what was set holds for as long as the store lives.
///
/// A person may have written into the file, so members that the program never sets are saved as they stood, whatever
/// their values. A file that cannot be understood is set aside as ".bad" before anything is saved; one that cannot be
/// read at all is left as it is, and nothing is saved over it.
class Preferences {
public:
    /// With an empty `directory` the values live in memory only.
    Preferences(const std::filesystem::path& directory, const Log& worldLog);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences() { SaveIfChanged(); }

    // A value that is missing, or that the type cannot hold, reads as the fallback.
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    /// The world calls this at the end of every frame.
    void SaveIfChanged();

private:
    /// One member of the file, with its value as the text that stands for it.
    struct Member {
        std::string key;
        std::string text;
        std::optional<double> number;  ///< a double holds every int and every float exactly
    };

    const std::optional<double>& NumberAt(std::string_view key) const;
    void Set(std::string_view key, double value);
    void Load();
    void SetAside(std::string_view why);
    void Keep(std::string key, std::string text, std::optional<double> number);
    std::string Text() const;

    const Log& log;
    std::filesystem::path file;
    std::vector<Member> members;  ///< in the file's order, then in the order they were first set
    std::map<std::string, std::size_t, std::less<>> positions;
    bool changed = false;
    bool mayWrite = true;  ///< false while a file stands there that could not be read or set aside
    bool warnedOfSaving = false;
};

}  // namespace GravenfoldGames
