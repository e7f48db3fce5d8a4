#pragma once

#include <filesystem>

namespace GravenfoldGames {

/// Where a world's files are. Both answers are full paths, and a directory given through a link is the one that it
/// leads to. Asking for a directory that the world was not given throws, so that nothing lands in the working
/// directory by accident.
class Directories {
public:
    Directories(const std::filesystem::path& dataDirectory, const std::filesystem::path& userDirectory);

    /// What ships with the application.
    const std::filesystem::path& Data() const;

    /// What the application keeps for its user from one run to the next.
    const std::filesystem::path& PersistentData() const;

private:
    std::filesystem::path data, persistentData;
};

/// "zavtora" under the XDG data home. Throws if the environment names neither that nor a home directory.
std::filesystem::path DefaultUserDirectory();

}  // namespace GravenfoldGames
