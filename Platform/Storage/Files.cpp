#include "Platform/Storage/Files.h"

#include <cerrno>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "Platform/Base/ScopeExit.h"

namespace GravenfoldGames {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowLastError(const char* what, const fs::path& file) {
    throw fs::filesystem_error(what, file, std::error_code(errno, std::generic_category()));
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::string text(fs::file_size(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(text.data(), std::ssize(text))) ThrowLastError("cannot read", file);
    return text;
}

void WriteFile(const fs::path& file, std::string_view text) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());

    // Named after the process, so that two running programs never write into the same draft.
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    const ScopeExit leaveNoDraft([&draft] {
        std::error_code ignored;
        fs::remove(draft, ignored);
    });

    std::ofstream stream(draft, std::ios::binary);
    stream << text;
    stream.close();
    if (!stream) ThrowLastError("cannot write", file);
    fs::rename(draft, file);
}

void SetAsideAsBad(const fs::path& file) {
    fs::rename(file, file.string() + ".bad");
}

}  // namespace GravenfoldGames
