#include "Platform/Storage/Files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Base/ScopeExit.h"

namespace GravenfoldGames {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DraftEnding = ".tmp";

class NotRegularCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return "Not a regular file"; }
};

std::error_code NotARegularFile() {
    static const NotRegularCategory category;
    return {1, category};
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Closes what it holds on the way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : number(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int Number() const { return number; }

    /// Closes it now, when a failure can still be told.
    bool Close() { return close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

/// A write past the file size limit raises SIGXFSZ, which ends the process unless something handles it. Held back on
/// this thread while a draft is written, the signal leaves the write to fail with EFBIG, which is told like any other
/// failure; the signal that such a write raised is then taken, so that it cannot end the process once it is let
/// through.
class FileSizeSignalHeldBack {
public:
    FileSizeSignalHeldBack() {
        sigemptyset(&held);
        sigaddset(&held, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &held, &before);
    }
    FileSizeSignalHeldBack(const FileSizeSignalHeldBack&) = delete;
    FileSizeSignalHeldBack& operator=(const FileSizeSignalHeldBack&) = delete;
    ~FileSizeSignalHeldBack() {
        if (sigismember(&before, SIGXFSZ)) return;  // held back by the caller, who then answers for it
        constexpr timespec AtOnce{};
        if (raised) sigtimedwait(&held, nullptr, &AtOnce);  // one is pending at most, as such signals do not queue
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }

    /// Tells that a write failed for the limit, and so raised the signal.
    void Raised() { raised = true; }

private:
    sigset_t held{}, before{};
    bool raised = false;
};

/// Named after the process, so that two running programs never write into the same draft.
fs::path DraftOf(const fs::path& file) {
    return fmt::format("{}.{}{}", file.string(), getpid(), DraftEnding);
}

fs::filesystem_error CannotRead(const fs::path& file, std::error_code why) {
    return fs::filesystem_error("cannot read", file, why);
}

void RefuseUnlessReadable(const struct stat& kind, const fs::path& file) {
    if (S_ISDIR(kind.st_mode)) throw CannotRead(file, std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(kind.st_mode)) throw CannotRead(file, NotARegularFile());
    if (static_cast<std::uintmax_t>(kind.st_size) > LargestReadableFile) {
        throw CannotRead(file, std::make_error_code(std::errc::file_too_large));
    }
}

std::optional<std::string> ReadOrNone(const fs::path& file) {
    // Looked at before it is opened, as a device may start to work when it is opened, and a FIFO would wait for a
    // writer. What was opened is looked at again, in case something else took the name in between.
    struct stat kind {};
    if (stat(file.c_str(), &kind) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;  // no file could be there
        throw CannotRead(file, LastError());
    }
    RefuseUnlessReadable(kind, file);

    Descriptor input(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (input.Number() < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;  // gone in between
    if (input.Number() < 0) throw CannotRead(file, LastError());
    if (fstat(input.Number(), &kind) != 0) throw CannotRead(file, LastError());
    RefuseUnlessReadable(kind, file);

    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t size = read(input.Number(), chunk, sizeof chunk);
        if (size == 0) return text;
        if (size > 0) {
            text.append(chunk, static_cast<std::size_t>(size));
            // It grew, or told no size, as some files do.
            if (text.size() > LargestReadableFile) {
                throw CannotRead(file, std::make_error_code(std::errc::file_too_large));
            }
        } else if (errno != EINTR) {
            throw CannotRead(file, LastError());
        }
    }
}

/// What a file that is replaced keeps of the one that stood there.
struct Standing {
    mode_t permissions = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

std::optional<Standing> StandingOf(const fs::path& file) {
    struct stat kind {};
    if (stat(file.c_str(), &kind) != 0 || !S_ISREG(kind.st_mode)) return std::nullopt;
    return Standing{kind.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO), kind.st_uid, kind.st_gid};
}

/// Writes the text from where the descriptor stands. A failure names `file`.
void WriteWhole(const Descriptor& output, std::string_view text, const fs::path& file) {
    FileSizeSignalHeldBack toldAsAnError;
    while (!text.empty()) {
        const ssize_t size = write(output.Number(), text.data(), text.size());
        if (size >= 0) {
            text.remove_prefix(static_cast<std::size_t>(size));
        } else if (errno != EINTR) {
            if (errno == EFBIG) toldAsAnError.Raised();
            throw fs::filesystem_error("cannot write", file, LastError());
        }
    }
}

/// Puts what was written on the disk, so that a power cut once the file has taken its name cannot leave it empty, and
/// closes it, where a failure can still be told.
void SyncAndClose(Descriptor& output, const fs::path& file) {
    if (fsync(output.Number()) != 0) throw fs::filesystem_error("cannot write", file, LastError());
    if (!output.Close()) throw fs::filesystem_error("cannot write", file, LastError());
}

/// Writes a new draft whole, which takes the permissions and, where it may, the owner of the file that it replaces.
/// `file` is what the draft is for, and what a failure names.
void WriteDraft(const fs::path& draft, std::string_view text, const fs::path& file,
                const std::optional<Standing>& replaced = std::nullopt) {
    unlink(draft.c_str());  // left by an earlier process that had our number
    Descriptor output(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (output.Number() < 0) throw fs::filesystem_error("cannot write", file, LastError());
    if (replaced) {
        // Only root may give a file away, and anyone else saves files of their own, so that refusal changes nothing.
        if (fchown(output.Number(), replaced->owner, replaced->group) != 0 && errno != EPERM) {
            throw fs::filesystem_error("cannot write", file, LastError());
        }
        if (fchmod(output.Number(), replaced->permissions) != 0) {
            throw fs::filesystem_error("cannot write", file, LastError());
        }
    }

    WriteWhole(output, text, file);
    SyncAndClose(output, file);
}

/// Renames, unless something already has the new name.
bool MoveIfFree(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Some file systems cannot do that, but a hard link never replaces either.
    if ((errno == EINVAL || errno == ENOSYS) && link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) return false;
    throw fs::filesystem_error("cannot move", from, to, LastError());
}

/// The file itself, or the one at the end of the links that it leads through: replacing a link with a file would leave
/// the file that its owner keeps elsewhere behind, unchanged from then on.
fs::path WhereWritten(const fs::path& file) {
    constexpr int MostLinks = 40;  ///< as many as the system follows in one name
    fs::path at = file;
    for (int links = 0; fs::is_symlink(at); ++links) {
        if (links == MostLinks) {
            throw fs::filesystem_error("cannot follow", file,
                                       std::make_error_code(std::errc::too_many_symbolic_link_levels));
        }
        at = at.parent_path() / fs::read_symlink(at);  // an absolute target replaces the whole
    }
    return at == file ? file : fs::weakly_canonical(at);
}

/// Keeps other processes that change files in one directory waiting for as long as it lives. Where the file system
/// cannot lock, nobody waits.
class DirectoryLock {
public:
    explicit DirectoryLock(const fs::path& directory)
        : held(open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (held.Number() < 0) return;
        while (flock(held.Number(), LOCK_EX) != 0 && errno == EINTR) {
        }
    }

private:
    Descriptor held;  ///< closing it lets the others go
};

bool IsRunning(pid_t process) {
    return kill(process, 0) == 0 || errno != ESRCH;
}

/// Whether the error tells that no new file can take the old one's name: the folder takes no new file, or the file is
/// mounted there.
bool TakesNoNewFile(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::device_or_resource_busy;
}

/// Writes over the file itself, which keeps everything but its text. A reader, or a kill, may find it half written, so
/// this is only for a file that no new one can replace.
void WriteInPlace(const fs::path& target, std::string_view text, const fs::path& file) {
    Descriptor output(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (output.Number() < 0) throw fs::filesystem_error("cannot write", file, LastError());
    struct stat kind {};
    if (fstat(output.Number(), &kind) != 0) throw fs::filesystem_error("cannot write", file, LastError());
    if (!S_ISREG(kind.st_mode)) throw fs::filesystem_error("cannot write", file, NotARegularFile());
    {
        // The room is taken first where the file system can, so that a full disk refuses the text before any of the
        // old is lost.
        FileSizeSignalHeldBack toldAsAnError;
        if (!text.empty() && fallocate(output.Number(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(text.size())) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS) {
            if (errno == EFBIG) toldAsAnError.Raised();
            throw fs::filesystem_error("cannot write", file, LastError());
        }
    }
    WriteWhole(output, text, file);
    // Nothing of a longer old text is left at its end.
    if (ftruncate(output.Number(), static_cast<off_t>(text.size())) != 0) {
        throw fs::filesystem_error("cannot write", file, LastError());
    }
    SyncAndClose(output, file);
}

/// Puts the text in place of `target`, a file at the end of any links, whose directory is there. The new file takes
/// after `replaced`. Where no new file can take the old one's place, the old one is written over. A failure names
/// `file`.
void Replace(const fs::path& target, std::string_view text, const fs::path& file,
             const std::optional<Standing>& replaced) {
    const fs::path draft = DraftOf(target);
    const ScopeExit leaveNoDraft([&draft] { unlink(draft.c_str()); });
    try {
        WriteDraft(draft, text, file, replaced);
        fs::rename(draft, target);
    } catch (const fs::filesystem_error& error) {
        if (!TakesNoNewFile(error.code()) || !StandingOf(target)) throw;
        WriteInPlace(target, text, file);
    }
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::optional<std::string> text = ReadOrNone(file);
    if (!text) {
        throw fs::filesystem_error("cannot read", file, std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return std::move(*text);
}

std::optional<std::string> ReadFileIfAny(const fs::path& file) {
    return ReadOrNone(file);
}

bool IsNoFile(const fs::filesystem_error& error) {
    return error.code() == std::errc::no_such_file_or_directory;
}

void WriteFile(const fs::path& file, std::string_view text) {
    const fs::path target = WhereWritten(file);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    Replace(target, text, file, StandingOf(target));
}

void ChangeFile(const fs::path& file,
                const std::function<std::optional<std::string>(const std::optional<std::string>&)>& change,
                const fs::path& inPlaceOf) {
    const fs::path target = WhereWritten(file);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());

    const DirectoryLock others(target.parent_path());
    const std::optional<Standing> read = StandingOf(target);
    const std::optional<std::string> text = change(ReadOrNone(target));
    if (!text) return;
    // Where `change` set the file aside, the one that takes its place is still the same file to its owner.
    std::optional<Standing> replaced = StandingOf(target);
    if (!replaced) replaced = read;
    if (!replaced && !inPlaceOf.empty()) replaced = StandingOf(inPlaceOf);
    Replace(target, *text, target, replaced);
}

fs::path WriteNewFile(const std::function<fs::path(int)>& nameOf, std::string_view text) {
    const fs::path first = nameOf(0);
    if (first.has_parent_path()) fs::create_directories(first.parent_path());

    const fs::path draft = DraftOf(first);
    const ScopeExit leaveNoDraft([&draft] { unlink(draft.c_str()); });
    WriteDraft(draft, text, first);
    for (int attempt = 0;; ++attempt) {
        if (fs::path name = nameOf(attempt); MoveIfFree(draft, name)) return name;
    }
}

fs::path SetAsideAsBad(const fs::path& file) {
    const fs::path bad = WhereWritten(file);
    for (int number = 1;; ++number) {
        const fs::path aside = bad.string() + (number == 1 ? ".bad" : fmt::format(".bad.{}", number));
        if (MoveIfFree(bad, aside)) return aside;
    }
}

void RemoveLeftoverDrafts(const fs::path& file) {
    fs::path written;
    try {
        written = WhereWritten(file);
    } catch (const fs::filesystem_error&) {
        return;  // then nothing could be written there either
    }
    RemoveLeftoverDrafts(written.parent_path(), [&](std::string_view name) { return name == written.filename(); });
}

void RemoveLeftoverDrafts(const fs::path& directory, const std::function<bool(std::string_view)>& isDraftOf) {
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, unreadable)) {
        // A draft is named "<file>.<process>.tmp".
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(DraftEnding)) continue;
        const std::string_view numbered = std::string_view(name).substr(0, name.size() - DraftEnding.size());
        const std::size_t dot = numbered.rfind('.');
        if (dot == std::string_view::npos || !isDraftOf(numbered.substr(0, dot))) continue;

        const std::string_view digits = numbered.substr(dot + 1);
        pid_t writer = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
        if (error != std::errc() || end != digits.data() + digits.size() || writer <= 0) continue;

        std::error_code ignored;
        if (!IsRunning(writer) && entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) {
            fs::remove(entry.path(), ignored);
        }
    }
}

}  // namespace GravenfoldGames
