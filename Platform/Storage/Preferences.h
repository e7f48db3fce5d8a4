#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "Platform/Base/Log.h"

namespace GravenfoldGames {

/// The user's settings: numbers by key, kept in "preferences.json". Trouble with that file costs a warning, never an
/// exception, and what was set holds for as long as the store lives.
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
    void Set(std::string_view key, double value);
    void Load();
    void Save();

    const Log& log;
    std::filesystem::path file;
    std::map<std::string, double, std::less<>> values;  ///< a double holds every int and every float exactly
    bool changed = false;
    bool fileIsBad = false;
    bool warnedOfSaving = false;
};

}  // namespace GravenfoldGames
