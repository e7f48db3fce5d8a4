#include "Platform/Storage/Directories.h"

#include <cstdlib>
#include <stdexcept>

namespace GravenfoldGames {

namespace fs = std::filesystem;

namespace {

/// Of a directory given through a link, the one that it leads to, so that ".." from there is the directory above that
/// one, as it is to the system. Only the part that exists can be followed; where even that cannot be looked into, the
/// path is taken as it is written.
fs::path FullPathOrNone(const fs::path& directory) {
    if (directory.empty()) return directory;
    const fs::path full = fs::absolute(directory);
    std::error_code unreachable;
    fs::path followed = fs::weakly_canonical(full, unreachable);
    return unreachable ? full.lexically_normal() : followed;
}

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

Directories::Directories(const fs::path& dataDirectory, const fs::path& userDirectory)
    : data(FullPathOrNone(dataDirectory)), persistentData(FullPathOrNone(userDirectory)) {}

const fs::path& Directories::Data() const {
    if (data.empty()) throw std::logic_error("This world was given no data directory.");
    return data;
}

const fs::path& Directories::PersistentData() const {
    if (persistentData.empty()) throw std::logic_error("This world was given no user directory.");
    return persistentData;
}

fs::path DefaultUserDirectory() {
    // By the XDG rules a relative path counts as none.
    if (const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "zavtora";
    }
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/zavtora";
    throw std::runtime_error("There is no user directory, because neither XDG_DATA_HOME nor HOME is set.");
}

}  // namespace GravenfoldGames
