/*
 * Creates a uniquely named directory and deletes it with its owner.
 */
#include "Tests/Support/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace GravenfoldGames {

TemporaryDirectory::TemporaryDirectory() {
    // mkdtemp replaces the six X in place, so the name must be a writable string.
    std::string name = std::filesystem::temp_directory_path() / "zavtora-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace GravenfoldGames
