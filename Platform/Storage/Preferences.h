#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Log.h"
#include "Platform/Storage/KeyedList.h"

namespace GravenfoldGames {

/// The user's settings: numbers by key, kept in "preferences.json". Trouble with that file costs a warning, never an
/// exception, and what was set holds for as long as the store lives.
///
/// Another program, or a person, may change the file while this one runs, so a save writes only the members that were
/// set since the last save, over the file as it stands then, and keeps every other member's text as it stood there,
/// whatever its value; of members that repeat a name, only the last text is kept, at the place of the first. What the
/// file held at the save is what is read from then on, yet a value set here is saved even when it
/// equals what a save took from another writer. A file that cannot be understood is set aside as ".bad" before anything
/// is saved, and the file saved in its place keeps its permissions and owner, and what was last understood of the file
/// before it was spoilt. One that cannot be read at all is left as it is, and nothing is saved over it.
class Preferences {
public:
    /// With an empty `directory` the values live in memory only.
    Preferences(const std::filesystem::path& directory, const Log& worldLog);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Also a last try for what earlier saves could not write, as on a disk that has room again.
    ~Preferences();

    // A value that is missing, or that the type cannot hold, reads as the fallback.
    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    /// The world calls this at the end of every frame.
    void SaveIfChanged();

private:
    /// A member of the file: its value as the text that stands for it.
    struct Member {
        std::string text;
        std::optional<double> number;  ///< a double holds every int and every float exactly
    };

    /// The members of a file, in its order, then in the order they were first set.
    using Members = KeyedList<Member>;
    /// Laid out as the JSON writer lays out an object, with the values' texts as they are.
    static std::string TextOf(const Members& members);

    const std::optional<double>& NumberAt(std::string_view key) const;
    void Set(std::string_view key, double value);
    void Load();
    /// Saves what was set over the file as it stands. Answers false when nothing may be saved over what stands there,
    /// and throws when it cannot be written.
    bool Save();
    /// What a save makes of the file as it stands, or nothing when nothing may be saved over it.
    std::optional<Members> SavedOver(const std::optional<std::string>& standing);
    /// The members of the text, or nothing if it cannot be understood, when it has been set aside.
    std::optional<Members> Understood(std::string_view text, std::string_view consequence);
    void SetAside(std::string_view why, std::string_view consequence);

    const Log& log;
    std::filesystem::path file;
    Members stored;
    std::set<std::string, std::less<>> unsaved;  ///< keys set since the last save that went through
    /// Keys whose value a save took from the file, where another writer had changed it. This program still shows what
    /// it held before, so setting one is the user's choice even when it equals the value taken.
    std::set<std::string, std::less<>> takenFromOthers;
    std::filesystem::path setAside;  ///< the file that the next save replaces, if it was set aside since the last one
    bool changed = false;            ///< since the last save was tried
    bool mayWrite = true;            ///< false once a file stood there that could be neither understood nor set aside
    std::set<std::string, std::less<>> warnedCauses;  ///< of saves that failed since the last that went through
};

}  // namespace GravenfoldGames
