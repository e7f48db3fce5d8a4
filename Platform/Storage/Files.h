#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace GravenfoldGames {

// Each of these throws `std::filesystem::filesystem_error`, which names the file, when it fails.

/// More than any file of ours holds, and little enough to be held in memory with room to spare.
constexpr std::uintmax_t LargestReadableFile = std::uintmax_t{256} << 20;  ///< bytes

/// Reads only a regular file: anything else, such as a directory or a FIFO that would wait for a writer, is refused at
/// once as a file that cannot be read. So is a file larger than `LargestReadableFile`, before it fills the memory.
std::string ReadFile(const std::filesystem::path& file);

/// The same, but nothing if there is no file of that name. Any other trouble still throws: a file that cannot be read
/// is not the same as no file.
std::optional<std::string> ReadFileIfAny(const std::filesystem::path& file);

/// Whether the trouble was only that there is no such file.
bool IsNoFile(const std::filesystem::filesystem_error& error);

/// Replaces the file in one go, so that a reader, or a kill or a power cut at any moment, finds the old text or the new
/// one: the new text is on the disk before it takes the name.
/// Where no new file can take its place, as in a folder that takes no new file or on a file mounted over its name, the
/// file itself is written over, and a reader or a kill may then find it half written. Makes the directories that lead
/// to it. A link stays, and so does each link that it leads through: the file at their end is the one replaced. The new
/// file keeps the permissions of the old one, and its owner where that may be kept.
void WriteFile(const std::filesystem::path& file, std::string_view text);

/// Reads the file as it stands, or nothing if there is none, and replaces it as `WriteFile` does with what `change`
/// makes of that, unless it makes nothing. Programs that change one file in this way at once each see the other's
/// change, never the text from before it, so that neither loses what the other wrote.
///
/// A file that `change` sets aside is replaced by one that keeps its permissions and owner all the same. So is one
/// set aside earlier, at `inPlaceOf`, when no file has taken its place since.
void ChangeFile(const std::filesystem::path& file,
                const std::function<std::optional<std::string>(const std::optional<std::string>& standing)>& change,
                const std::filesystem::path& inPlaceOf = {});

/// Writes a file whole under the first of the names `nameOf(0)`, `nameOf(1)`, ... that is free, and answers with the
/// name it took. It never replaces a file, so that processes that write at once each take a name of their own. The
/// names lie in one directory, which it makes if need be.
std::filesystem::path WriteNewFile(const std::function<std::filesystem::path(int)>& nameOf, std::string_view text);

/// Moves a file that could not be understood to its name plus ".bad", where its author can still rescue it, and
/// answers with where it went. An older ".bad" is kept: the file then takes ".bad.2", or the next number that is free.
/// Of a link, the file that it leads to is moved, beside itself, and the link stays for the file that replaces it.
std::filesystem::path SetAsideAsBad(const std::filesystem::path& file);

/// Removes the drafts that the writers above left beside `file`, or beside the file that it leads to, in processes
/// that were killed as they wrote it. A draft of a process that still runs is left alone.
void RemoveLeftoverDrafts(const std::filesystem::path& file);

/// The same for every file in `directory` whose name `isDraftOf` accepts, for files whose names are not known ahead.
void RemoveLeftoverDrafts(const std::filesystem::path& directory,
                          const std::function<bool(std::string_view name)>& isDraftOf);

}  // namespace GravenfoldGames
