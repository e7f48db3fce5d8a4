#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace GravenfoldGames {

// Each of these throws `std::filesystem::filesystem_error`, which names the file, when it fails.

std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file in one go, so that a reader, or a kill at any moment, finds the old text or the new one.
/// Makes the directories that lead to it.
void WriteFile(const std::filesystem::path& file, std::string_view text);

/// Moves a file that could not be understood to its name plus ".bad", where its author can still rescue it.
void SetAsideAsBad(const std::filesystem::path& file);

}  // namespace GravenfoldGames
