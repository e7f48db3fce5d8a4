#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Sample/Console.h"

namespace GravenfoldGames::ZAVT::Sample {

/// The whole program. The arguments are those after its name.
ExitStatus RunCommandLine(std::vector<std::string> arguments, Console console);

/// `Content` in the tree that the program was built from.
std::filesystem::path DefaultDataDirectory();

}  // namespace GravenfoldGames::ZAVT::Sample
