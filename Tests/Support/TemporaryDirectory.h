#pragma once

#include <filesystem>

namespace GravenfoldGames {

/// A new, empty directory that is removed again with all that it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& inside) const { return path / inside; }

private:
    std::filesystem::path path;
};

}  // namespace GravenfoldGames
