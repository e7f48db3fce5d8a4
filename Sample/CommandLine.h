#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Sample/Console.h"

namespace GravenfoldGames::ZAVT::Sample {

/// `Content` in the tree that the program was built from.
std::filesystem::path DefaultDataDirectory();

/// The whole program. The arguments are those after its name; the data directory is the built-in one unless they name
/// another.
ExitStatus RunCommandLine(std::vector<std::string> arguments, Console console,
                          const std::filesystem::path& builtInDataDirectory = DefaultDataDirectory());

}  // namespace GravenfoldGames::ZAVT::Sample
