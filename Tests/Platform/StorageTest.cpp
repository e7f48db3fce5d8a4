/*
 * Checks file access, JSON, keyed lists, time and the preference store, with a temporary directory
 * for each test that touches files. Counting the entries of that directory is how the tests notice
 * drafts that a write left behind. Whatever would change the whole process for good, such as a
 * size limit, a system call filter or another user, is set up in a forked child, which reports
 * through its exit status or a pipe. The preference tests start a world on the directory, set
 * values, step a frame so that they are saved, and then read the file; a second process often
 * plays another writer.
 */
#include <cmath>
#include <cstddef>
#include <fstream>

#include <fmt/core.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Base/Printable.h"
#include "Platform/Base/ScopeExit.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Platform/Storage/KeyedList.h"
#include "Platform/Storage/UtcTime.h"
#include "Tests/Support/TemporaryDirectory.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames {
namespace {

namespace fs = std::filesystem;
using namespace testing;

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

TEST(FilesTest, ReplacesAFileWithoutTouchingWhatAReaderHolds) {
    const TemporaryDirectory directory;
    const fs::path file = directory / "a/b/log.txt";
    WriteFile(file, "old");
    // Opened before the second write, so it keeps the old file under its descriptor. A write that
    // cut the file short and filled it again would show this reader the new text.
    std::ifstream reader(file);
    WriteFile(file, "new");

    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(std::string(std::istreambuf_iterator(reader), {}), "old");
}

TEST(FilesTest, AFileReachedThroughLinksIsReplacedAtTheirEndAndEveryLinkStays) {
    const TemporaryDirectory directory;
    WriteFile(directory / "kept/real.json", "old");
    fs::create_directories(directory / "b");
    // In chain.json and far.json the second link lies in b, so its ../kept counts from b and not
    // from where the first link lies. The ends of dangling.json and far.json do not exist yet and
    // are created there, through the links.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> links;  ///< where, and what it says
        const char* end;
    } cases[] = {
        {"link.json", {{"link.json", "kept/real.json"}}, "kept/real.json"},
        {"dangling.json", {{"dangling.json", "kept/later.json"}}, "kept/later.json"},
        {"chain.json", {{"chain.json", "b/link"}, {"b/link", "../kept/real.json"}}, "kept/real.json"},
        {"far.json", {{"far.json", "b/far"}, {"b/far", "../kept/farther.json"}}, "kept/farther.json"},
    };
    for (const auto& [name, links, end] : cases) {
        for (const auto& [link, to] : links) fs::create_symlink(to, directory / link);
        // The text is the case's own name, since two cases end at the same file and must not pass
        // on each other's text.
        WriteFile(directory / name, name);
        for (const auto& [link, to] : links) EXPECT_EQ(fs::read_symlink(directory / link), to) << name;
        EXPECT_EQ(ReadFile(directory / end), name);
        EXPECT_EQ(ReadFile(directory / name), name);
    }

    // A link to itself has no end, so the write must fail and leave the link, rather than put a
    // file in its place.
    fs::create_symlink("loop.json", directory / "loop.json");
    EXPECT_THROW(WriteFile(directory / "loop.json", "never"), fs::filesystem_error);
    EXPECT_TRUE(fs::is_symlink(directory / "loop.json"));
}

TEST(FilesTest, AReplacedFileKeepsItsPermissionsAndItsOwner) {
    const TemporaryDirectory directory;
    const fs::path file = directory / "preferences.json";
    fs::create_symlink("preferences.json", directory / "link.json");
    // 0444 is among them because the new file takes the name by a rename, which needs leave to
    // write the folder and not the old file.
    for (const fs::perms perms : {fs::perms(0600), fs::perms(0640), fs::perms(0444)}) {
        WriteFile(file, "old");
        fs::permissions(file, perms);
        WriteFile(file, "new");
        EXPECT_EQ(fs::status(file).permissions(), perms);
        WriteFile(directory / "link.json", "through the link");
        EXPECT_EQ(fs::status(file).permissions(), perms);
    }

    // The mask can be read only by setting it, so it is set and put straight back. A new file gets
    // what an ordinary one would: with mask 022, 0644.
    const mode_t mask = umask(0);
    umask(mask);
    WriteFile(directory / "new.json", "new");
    EXPECT_EQ(fs::status(directory / "new.json").permissions(), fs::perms(0666 & ~mask));

    if (geteuid() == 0) {  // only root can give a file away
        constexpr uid_t Someone = 4321;
        ASSERT_EQ(chown(file.c_str(), Someone, Someone), 0);
        WriteFile(file, "saved by root");
        struct stat kind {};
        ASSERT_EQ(stat(file.c_str(), &kind), 0);
        EXPECT_EQ(kind.st_uid, Someone);
        EXPECT_EQ(kind.st_gid, Someone);
    }
}

TEST(FilesTest, AFailedWriteThrowsAndLeavesNothingBehind) {
    const TemporaryDirectory directory;
    // A folder stands where the file should go, so the write cannot take the name. The count of 1
    // below is that folder alone.
    fs::create_directory(directory / "taken");

    EXPECT_THROW(WriteFile(directory / "taken", "text"), fs::filesystem_error);
    EXPECT_THROW(ReadFile(directory / "missing"), fs::filesystem_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 1);
}

/// Runs `body` in a child process, whose exit status tells how it went, and answers with how it ended.
int InChildProcess(const std::function<int()>& body) {
    // Expectations that fail in the child are lost with it, so the body has to answer with a
    // number, within 0 to 255 as an exit status holds no more. It leaves by _exit, which skips the
    // exit handlers and static destructors copied from the parent. A child killed by signal 25
    // reads as 128 + 25 = 153.
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(FilesTest, AWritePastTheFileSizeLimitFailsByNameAndLeavesTheOldFileAndNoDraft) {
    constexpr rlim_t Limit = 1024;  // bytes
    // Clear of 0 and 1 and below 128, so that neither an ordinary exit nor a death by signal can
    // pass for one of them.
    constexpr int Refused = 10, Written = 11, NoLimit = 12;
    const TemporaryDirectory directory;
    const fs::path file = directory / "preferences.json";
    WriteFile(file, "old");

    const int outcome = InChildProcess([&] {
        // Only the soft limit is lowered. Asking for an endless hard limit is itself refused where
        // the hard one is already lower and the process has no privilege, which ends in the skip.
        const rlimit limit{Limit, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return NoLimit;
        try {
            // One byte too many. By default the system kills a process that writes past the limit
            // with SIGXFSZ, so the catch below is reached only if the write deals with that
            // signal.
            WriteFile(file, std::string(Limit + 1, 'x'));
            return Written;
        } catch (const fs::filesystem_error& error) {
            // Within the limit the next write goes through, and the process lives on after both.
            WriteFile(directory / "small.json", std::string(Limit, 'x'));
            // The error has to name the file asked for and not a draft. Any other error is
            // reported as Written, which fails the test as well.
            return error.path1() == file && error.code() == std::errc::file_too_large ? Refused : Written;
        }
    });
    if (outcome == NoLimit) GTEST_SKIP() << "This machine lets no process set a file size limit.";
    EXPECT_EQ(outcome, Refused) << "128 and more: killed by that signal";
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(fs::file_size(directory / "small.json"), Limit);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 2) << "a draft is left";
}

/// Makes every sync of a file to the disk fail in this process as a failing disk does, and answers whether it could.
bool RefuseEverySync() {
#if defined(__x86_64__)
    // System call numbers differ between architectures, so the filter compares the architecture
    // before it looks at a number, and lets calls of another one through.
    constexpr std::uint32_t Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t Architecture = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    // Jumps count the instructions to skip, first for equal and then for not equal. A matching
    // architecture skips 1, over the first allow; fsync skips 2 and fdatasync 1, both landing on
    // the last line, which fails the call with EIO without running it. Any other call falls
    // through to an allow.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    // Without privilege a filter is accepted only once no_new_privs is set, hence the order.
    // Neither can be undone, so this is for a child process only.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

TEST(FilesTest, EveryWriteIsOnTheDiskBeforeItTakesItsName) {
    // Where the disk refuses to sync, a write that syncs before it renames fails and leaves the old file. One that
    // never syncs, or syncs only after the rename, would leave the new text under the name.
    constexpr int Refused = 10, Written = 11, NoFilter = 12;
    const TemporaryDirectory directory;
    const fs::path file = directory / "baseline.json";
    const std::function nameOf = [&](int attempt) { return directory / fmt::format("report{}.json", attempt); };
    const struct {
        const char* writer;
        std::function<fs::path()> write;  ///< answers with the file that it writes
    } writers[] = {
        {"a whole file",
         [&] {
             WriteFile(file, "new");
             return file;
         }},
        {"a change",
         [&] {
             // The change gets the text that stands in the file. It may take the value unchecked
             // because each round below writes the file first.
             ChangeFile(file, [](const std::optional<std::string>& standing) { return *standing + " changed"; });
             return file;
         }},
        {"a new file", [&] { return WriteNewFile(nameOf, "new"); }},
    };
    for (const auto& [writer, write] : writers) {
        // Each round starts from the same single file, so the count of 1 at its end holds for each
        // writer, and a report from an earlier round cannot be mistaken for a new one.
        WriteFile(file, "old");
        fs::remove(nameOf(0));
        const int outcome = InChildProcess([&] {
            if (!RefuseEverySync()) return NoFilter;
            try {
                write();
                return Written;
            } catch (const fs::filesystem_error& error) {
                return error.code() == std::errc::io_error ? Refused : Written;
            }
        });
        if (outcome == NoFilter) GTEST_SKIP() << "This machine lets no process filter its system calls.";
        EXPECT_EQ(outcome, Refused) << writer;
        EXPECT_EQ(ReadFile(file), "old") << writer;
        EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 1) << writer << ": a draft or new file";
    }
}

/// Both ways of reading refuse the file with an error that names it, and `check` looks at the error.
void ExpectEveryReadRefuses(const fs::path& file, const std::function<void(const fs::filesystem_error&)>& check) {
    const std::function<void(const fs::path&)> reads[] = {ReadFile, ReadFileIfAny};
    for (const auto& read : reads) {
        try {
            read(file);
            ADD_FAILURE() << file << " was read";
        } catch (const fs::filesystem_error& error) {
            EXPECT_EQ(error.path1(), file);
            check(error);
        }
    }
}

TEST(FilesTest, ReadsOnlyARegularFileAndRefusesAnythingElseAtOnce) {
    const TemporaryDirectory directory;
    // Opening a FIFO to read normally blocks until somebody opens it to write. Nobody here does,
    // so a reader that simply opened it would hang the test.
    ASSERT_EQ(mkfifo((directory / "fifo").c_str(), 0600), 0);
    fs::create_directory(directory / "directory");

    for (const fs::path& file : {directory / "fifo", directory / "directory", fs::path("/dev/null")}) {
        ExpectEveryReadRefuses(file, [&](const fs::filesystem_error& error) {
            EXPECT_THAT(error.what(), AnyOf(HasSubstr("regular"), HasSubstr("directory"))) << file;
        });
    }
    // Here the two readers part: one answers with nothing, the other throws.
    EXPECT_EQ(ReadFileIfAny(directory / "missing"), std::nullopt);
    EXPECT_THROW(ReadFile(directory / "missing"), fs::filesystem_error);
}

TEST(FilesTest, NothingButARegularFileIsEverOpened) {
    // Opened, a device may start to work, and a FIFO lets a writer that waits for a reader through.
    const TemporaryDirectory directory;
    ASSERT_EQ(mkfifo((directory / "fifo").c_str(), 0600), 0);
    fs::create_directory(directory / "directory");
    // Non-blocking, so that the read below returns -1 at once when no event has come, rather than
    // waiting for one.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watcher, 0);
    const ScopeExit stopWatching([watcher] { close(watcher); });

    for (const char* name : {"fifo", "directory"}) {
        // The watch is set before the read and reports any opening of the path, even one that is
        // closed again at once.
        ASSERT_GE(inotify_add_watch(watcher, (directory / name).c_str(), IN_OPEN), 0);
        EXPECT_THROW(ReadFileIfAny(directory / name), fs::filesystem_error) << name;
    }
    char events[4096];
    EXPECT_EQ(read(watcher, events, sizeof events), -1) << "something was opened";
}

TEST(FilesTest, AFileTooLargeToHoldIsRefusedUnread) {
    const TemporaryDirectory directory;
    const fs::path file = directory / "huge.json";
    WriteFile(file, "{}");
    // One byte over the limit is the smallest size that must be refused.
    fs::resize_file(file, LargestReadableFile + 1);  // sparse, so it takes no room on the disk

    ExpectEveryReadRefuses(
        file, [](const fs::filesystem_error& error) { EXPECT_EQ(error.code(), std::errc::file_too_large); });
}

TEST(FilesTest, ANewFileTakesTheFirstFreeNameAndABadOneNeverReplacesAnOlderBadOne) {
    const TemporaryDirectory directory;
    const std::function nameOf = [&](int attempt) { return directory / fmt::format("report{}.json", attempt); };
    WriteFile(nameOf(0), "earlier");
    WriteFile(nameOf(1), "earlier");
    // Attempts count from 0, and 0 and 1 are taken.
    EXPECT_EQ(WriteNewFile(nameOf, "new"), nameOf(2));
    EXPECT_EQ(ReadFile(nameOf(0)) + ReadFile(nameOf(1)) + ReadFile(nameOf(2)), "earlierearliernew");

    const fs::path file = directory / "b.json";
    // Each round moves the file away, so the next write makes it anew and the next free name has
    // to be found: .bad, then .bad.2 and .bad.3. With the three reports that makes the 6 entries
    // counted below.
    for (const char* text : {"first", "second", "third"}) {
        WriteFile(file, text);
        SetAsideAsBad(file);
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadFile(directory / "b.json.bad"), "first");
    EXPECT_EQ(ReadFile(directory / "b.json.bad.2"), "second");
    EXPECT_EQ(ReadFile(directory / "b.json.bad.3"), "third");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 6);

    // What is set aside is the file at the end of the links, beside itself, and the links stay for the next one.
    WriteFile(directory / "kept/c.json", "linked");
    // c.json leads to kept/link and that to kept/c.json, so the bad file lands in kept.
    fs::create_symlink("../kept/c.json", directory / "kept/link");
    fs::create_symlink("kept/link", directory / "c.json");
    EXPECT_EQ(SetAsideAsBad(directory / "c.json"), directory / "kept/c.json.bad");
    EXPECT_EQ(ReadFile(directory / "kept/c.json.bad"), "linked");
    EXPECT_TRUE(fs::is_symlink(directory / "c.json"));
    EXPECT_TRUE(fs::is_symlink(directory / "kept/link"));
}

TEST(FilesTest, OnlyTheDraftsOfProcessesThatHaveEndedAreLeftovers) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    // Waiting reaps the child. Until then it would linger as a zombie whose number still counts as
    // a process.
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);

    const TemporaryDirectory directory;
    const auto draft = [&](std::string_view name, auto writer) {
        const fs::path path = directory / fmt::format("{}.{}.tmp", name, writer);
        WriteFile(path, "draft");
        return path;
    };
    const fs::path leftover = draft("p.json", ended);
    // Kept are drafts whose writer still runs, this process and its parent; drafts of another
    // file, which p.json.bad is too; and names whose writer part is no process number, such as 0
    // or digits with a letter after them.
    const fs::path kept[] = {draft("p.json", getpid()),
                             draft("p.json", getppid()),
                             draft("other.json", ended),
                             draft("p.json", "0"),
                             draft("p.json", fmt::format("{}x", ended)),
                             draft("p.json.bad", ended)};

    RemoveLeftoverDrafts(directory / "p.json");
    EXPECT_FALSE(fs::exists(leftover));
    for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(path)) << path;

    // Through a link, the drafts lie beside the file that it leads to.
    fs::create_directory(directory / "kept");
    fs::create_symlink("kept/q.json", directory / "q.json");
    const fs::path besideTarget = draft("kept/q.json", ended);
    RemoveLeftoverDrafts(directory / "q.json");
    EXPECT_FALSE(fs::exists(besideTarget));
}

TEST(JsonTest, EveryKindOfFloatSurvivesItsText) {
    using Limits = std::numeric_limits<float>;
    // JSON has no numbers for the infinities and NaN, so these show that FloatToJson has another
    // way to write them. The largest float and the smallest subnormal are the ends of the finite
    // range.
    for (const float value : {0.1f, -9.81f, 1.0f / 3.0f, 1500.0f, Limits::max(), Limits::denorm_min(),
                              Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()}) {
        const float back = FloatFromJson(Json::parse(FloatToJson(value).dump()));
        // NaN is unequal even to itself, hence the second half.
        EXPECT_TRUE(back == value || (std::isnan(back) && std::isnan(value))) << value << " came back as " << back;
    }
    // A short text that gives the same float, and not the digits of 0.1f widened to a double,
    // 0.10000000149 and more.
    EXPECT_EQ(FloatToJson(0.1f).dump(), "0.1");
    // 1e39 is a fine double but above the largest float, about 3.4e38; the others are not numbers
    // at all.
    for (const char* text : {"1e39", "\"1\"", "true", "null", "[1]"}) {
        EXPECT_ANY_THROW(FloatFromJson(Json::parse(text))) << text;
    }
}

TEST(JsonTest, ReadsWhatTheStandardAllowsAndTheLaterOfTwoEqualKeys) {
    const Json json = ParseJson(
        " {\"b\": [true, false, null, {}, []], \"a\": \"\\u00e4\\ud83d\\ude81\\n\\\"\\/\", "
        "\"b\": -0.5e1, \"c\": {\"d\": \"\xc3\xa4\"}}\r\n\t");
    EXPECT_EQ(json.dump(), "{\"b\":-5.0,\"a\":\"\xc3\xa4\xf0\x9f\x9a\x81\\n\\\"/\",\"c\":{\"d\":\"\xc3\xa4\"}}");
}

TEST(JsonTest, PassesOverTheByteOrderMarkThatSomeEditorsWriteFirst) {
    constexpr std::string_view Mark = "\xef\xbb\xbf";
    EXPECT_EQ(ParseJson(std::string(Mark) + R"({"a": 1})").dump(), R"({"a":1})");
    EXPECT_EQ(ParseJsonMembers(std::string(Mark) + R"({"a": 1})").at(0).text, "1");
    // The mark is passed over only at the very start, and only once.
    EXPECT_THROW(ParseJson(" " + std::string(Mark) + "1"), JsonError);
    EXPECT_THROW(ParseJson(std::string(Mark) + std::string(Mark) + "1"), JsonError);
}

TEST(JsonTest, NumbersKeepTheirKindAndThoseBeyondADoubleReadAsTheNearestOne) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    constexpr auto Integer = Json::value_t::number_integer, Natural = Json::value_t::number_unsigned,
                   Real = Json::value_t::number_float;
    // An exponent this long must not wrap around while its order of magnitude is weighed.
    constexpr std::string_view Top = "9223372036854775807";
    // 18446744073709551615 is 2^64 - 1, the last whole number that 64 unsigned bits hold; one more
    // makes it a real. A number counts by its size and not by its exponent alone: 0.5e400 is
    // 5e399, far above the largest double, and 123e-400 is 1.23e-398, far below the smallest.
    const struct {
        std::string text;
        Json::value_t kind;
        double value;
    } cases[] = {
        {"1", Integer, 1},
        {"-1", Integer, -1},
        {"18446744073709551615", Natural, 18446744073709551615.0},
        {"18446744073709551616", Real, 18446744073709551616.0},
        {"1.0", Real, 1},
        {"2E2", Real, 200},
        {"1e400", Real, Infinity},
        {"-1e400", Real, -Infinity},
        {"0.5e400", Real, Infinity},
        {"1e-400", Real, 0},
        {"-1e-400", Real, -0.0},
        {"123e-400", Real, 0},
        {"0.0001e-400", Real, 0},
        {fmt::format("1e{}", Top), Real, Infinity},
        {fmt::format("-1e{}", Top), Real, -Infinity},
        {fmt::format("123.4e+{}", Top), Real, Infinity},
        {fmt::format("0.001e-{}", Top), Real, 0},
        {fmt::format("-0.001e-{}", Top), Real, -0.0},
        {fmt::format("1234e-{}", Top), Real, 0},
        {fmt::format("0e{}", Top), Real, 0},
        {"1e99999999999999999999999", Real, Infinity},
        {"-1e-99999999999999999999999", Real, -0.0},
    };
    for (const auto& [text, kind, value] : cases) {
        const Json number = ParseJson(text);
        EXPECT_EQ(number.type(), kind) << text;
        EXPECT_EQ(number.get<double>(), value) << text;
        // -0.0 equals 0.0, so only the sign bit shows that a tiny negative number kept its sign.
        EXPECT_EQ(std::signbit(number.get<double>()), std::signbit(value)) << text;
    }
}

TEST(JsonTest, TextThatIsNotJsonIsRefusedWithWhereAndWhatInPrintableWords) {
    // Lines and bytes count from 1, and bytes start again on each line: in the second line of the
    // third text the bracket is byte 4, after a space, the 2 and the comma. Where the text ends
    // too early, the byte is one past the last. A leading 0 is a whole number by itself, so in
    // [01] the 1 stands where the bracket should.
    const struct {
        std::string text;
        std::string_view message;
    } cases[] = {
        {"", "line 1, byte 1: a value should come here, but the text ends"},
        {"{\"a\" 1}", "line 1, byte 6: ':' should come here, but '1' stands there"},
        {"[1,\n 2,]", "line 2, byte 4: a value should come here, but ']' stands there"},
        {"{\"a\": 1,}", "line 1, byte 9: a key in double quotes should come here, but '}' stands there"},
        {"[01]", "line 1, byte 3: ']' should come here, but '1' stands there"},
        {"[1.]", "byte 4: a digit should follow the decimal point"},
        {"-", "byte 2: a value should come here, but the text ends"},
        {"nul", "a value should come here"},
        {"1 2", "the text goes on after its value"},
        {"\"abc", "the text ends inside a string"},
        {"\"\\x\"", "byte 3: a string holds an unknown escape, but 'x' stands there"},
        {"\"\\u12G4\"", "four hexadecimal digits"},
        {"\"\\ud800\"", "first half of a surrogate pair alone"},
        {"\"\\udc00\"", "second half of a surrogate pair alone"},
        {"\"\x1b[31m\"", "byte 2: a control character stands unescaped in a string, but '\\x1b' stands there"},
        {"\"\xc2\"", "byte 2: a string holds a byte that is not UTF-8, but '\\xc2' stands there"},
        {"[\x7f\xc2\x9b]", "a value should come here, but '\\x7f' stands there"},
        {"[\xc2\x9b]", "a value should come here, but '\\u009b' stands there"},
        {"\"abc\\", "byte 6: an escape should follow the backslash, but the text ends"},
        {std::string(600, '['), "nested more than 512 deep"},
        {std::string(513, '[') + std::string(513, ']'), "byte 513: arrays and objects are nested more than 512 deep"},
        {Repeated("{\"a\":", 513) + "1" + std::string(513, '}'), "nested more than 512 deep"},
    };
    for (const auto& [text, message] : cases) {
        // Cut to 40 bytes, since the deeply nested texts run to hundreds or thousands.
        EXPECT_THAT([&] { ParseJson(text); }, ThrowsMessage<JsonError>(HasSubstr(message)))
            << Printable(text.substr(0, 40));
    }
    EXPECT_THAT([] { ParseJsonMembers("[1]"); }, ThrowsMessage<JsonError>(HasSubstr("an object should begin")));
}

TEST(JsonTest, ReadsArraysAndObjectsNestedAsDeepAsItsLimit) {
    // 512 levels pass here and 513 fail above, so the limit itself is allowed. A plain number at
    // the bottom adds no level.
    for (const std::string& text :
         {std::string(512, '[') + std::string(512, ']'), std::string(512, '[') + "1" + std::string(512, ']'),
          Repeated("{\"a\":", 512) + "1" + std::string(512, '}')}) {
        EXPECT_NO_THROW(ParseJson(text)) << text.substr(0, 8);
    }
    EXPECT_NO_THROW(ParseJsonMembers(Repeated("{\"a\":", 512) + "1" + std::string(512, '}')));
    // The outer object counts as a level for ParseJsonMembers too, so both ways of parsing stop at
    // the same depth.
    EXPECT_THROW(ParseJsonMembers(Repeated("{\"a\":", 513) + "1" + std::string(513, '}')), JsonError);
}

TEST(JsonTest, MembersComeAsTheyStandInTheirOrder) {
    // Unlike ParseJson, this keeps both members named n. Each text is cut free of the spaces
    // around it, while those inside stay, and 1e400 remains as written, though no double can hold
    // it.
    const std::vector<JsonMember> members = ParseJsonMembers("{\"n\": 1e400 ,\"o\":{ \"p\" : [ 1 ] },\"n\":2}");
    ASSERT_EQ(members.size(), 3u);
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"n", "1e400"}, {"o", "{ \"p\" : [ 1 ] }"}, {"n", "2"}};
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].key, expected[i].first);
        EXPECT_EQ(members[i].text, expected[i].second);
    }
    EXPECT_EQ(members[1].value["p"][0], 1);
}

TEST(JsonTest, AnObjectOfAMillionMembersIsReadInOnePass) {
    // Read member by member into a sorted or searched map, this would take the better part of an hour.
    constexpr int Members = 1'000'000;
    std::string text = "{";
    for (int i = 0; i < Members; ++i)
        text += fmt::format("{}\"a rather long and common key {}\": {}", i ? "," : "", i, i);
    text += "}";

    const Json json = ParseJson(text);
    ASSERT_EQ(json.size(), std::size_t{Members});
    // The members keep the order of the text, so the first and the last can be checked by
    // position.
    EXPECT_EQ(json.begin().key(), "a rather long and common key 0");
    EXPECT_EQ(json.back(), Members - 1);
}

TEST(KeyedListTest, AKeyPutAgainTakesTheLaterValueAtThePlaceOfTheFirst) {
    using Entries = std::vector<std::pair<std::string, int>>;
    // In the last case a stays first through three puts and ends with 4, and b follows with 5.
    const struct {
        Entries puts;
        Entries kept;
    } cases[] = {
        {{{"c", 1}, {"b", 2}, {"a", 3}}, {{"c", 1}, {"b", 2}, {"a", 3}}},
        {{{"a", 1}, {"b", 2}, {"a", 3}}, {{"a", 3}, {"b", 2}}},
        {{{"a", 1}, {"a", 2}, {"b", 3}, {"a", 4}, {"b", 5}}, {{"a", 4}, {"b", 5}}},
    };
    for (const auto& [puts, kept] : cases) {
        KeyedList<int> list;
        for (const auto& [key, value] : puts) list.Put(key, value);
        EXPECT_EQ(Entries(list.Entries().begin(), list.Entries().end()), kept) << puts.size() << " puts";
        for (const auto& [key, value] : kept) EXPECT_EQ(*list.Find(key), value) << key;
        EXPECT_EQ(list.Find("d"), nullptr);
    }
}

// In the pattern MM is the month and mm the minute, so 01:46:40 on 9 September 2001 gives
// 20010909_014640.
TEST(UtcTimeTest, FillsInAPattern) {
    // A billion seconds after 1970 began.
    EXPECT_EQ(FormatUtc(UtcTime(std::chrono::seconds(1'000'000'000)), "yyyyMMdd_HHmmss"), "20010909_014640");
}

TEST(DirectoriesTest, AreFullPathsOrAnError) {
    // The relative path is taken from the current directory, and its somewhere/.. is folded away.
    const Directories directories("somewhere/../Content", "");
    EXPECT_EQ(directories.Data(), fs::current_path() / "Content");
    EXPECT_THROW(directories.PersistentData(), std::logic_error);
}

class PreferencesTest : public Test {
protected:
    // Declared first, since the path and the settings below are built from it, and so destroyed
    // last.
    TemporaryDirectory directory;
    const fs::path file = directory / "preferences.json";
    const World::Settings settings{.userDirectory = directory.Path()};

    /// A file there that cannot be read costs a warning, leaves the defaults, and stays the only thing there.
    void ExpectLeftAsItIs() {
        TestWorld test(settings);
        EXPECT_THAT(test.TakeProblems(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("cannot be read"))));
        Preferences& preferences = test.world.Service<Preferences>();
        EXPECT_EQ(preferences.GetInt("units", 0), 0);
        // The set and the step give the store its chance to save. The value must be held in memory
        // while the directory still has its one entry.
        preferences.SetInt("units", 2);
        test.Step();
        EXPECT_EQ(preferences.GetInt("units", 0), 2);
        EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 1);
    }
};

TEST_F(PreferencesTest, AChangeIsOnDiskByTheEndOfItsFrameAndOnlyThenIsTheFileWritten) {
    TestWorld first(settings);
    Preferences& preferences = first.world.Service<Preferences>();
    // 2^24 + 1 is the first whole number that a float cannot hold, so it comes back intact only if
    // integers do not pass through floats.
    preferences.SetInt("units", 16'777'217);
    preferences.SetFloat("sensitivity", 1.3f);
    first.Step();

    TestWorld second(settings);
    EXPECT_EQ(second.world.Service<Preferences>().GetInt("units", 0), 16'777'217);
    EXPECT_EQ(second.world.Service<Preferences>().GetFloat("sensitivity", 0.0f), 1.3f);

    // With the file gone, any write would bring it back. Setting the value that is already held is
    // no change, so the step writes nothing.
    fs::remove(file);
    preferences.SetFloat("sensitivity", 1.3f);
    first.Step();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferencesTest, WhatItsTypeCannotHoldReadsAsTheDefault) {
    WriteFile(file, R"({"text": "1", "flag": true, "list": [1], "half": 1.5, "big": 3000000000, "huge": 1e39,
                        "far": 1e9223372036854775807})");
    TestWorld test(settings);
    const Preferences& preferences = test.world.Service<Preferences>();

    // half is no whole number, big is above 2147483647, and far is beyond even a double. A float
    // can hold half and big, so those two are not in the second list.
    for (const char* key : {"text", "flag", "list", "half", "big", "huge", "far", "missing"}) {
        EXPECT_EQ(preferences.GetInt(key, 7), 7) << key;
    }
    for (const char* key : {"text", "flag", "list", "huge", "far", "missing"}) {
        EXPECT_EQ(preferences.GetFloat(key, 7.0f), 7.0f) << key;
    }
    EXPECT_EQ(preferences.GetFloat("big", 7.0f), 3e9f);
}

TEST_F(PreferencesTest, AFileThatCannotBeParsedIsKeptAsBadBesideTheOlderBadOnes) {
    const struct {
        const char* text;
        const char* aside;
    } cases[] = {
        {"", "preferences.json.bad"}, {R"({"units": 1)", "preferences.json.bad.2"}, {"[1]", "preferences.json.bad.3"}};
    for (const auto& [text, aside] : cases) {
        // Each round spoils the file that the last one saved and starts a new world on it, so the
        // bad names pile up while the saved file holds only what was set since.
        WriteFile(file, text);
        TestWorld test(settings);
        EXPECT_THAT(test.TakeProblems(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(directory / aside))));
        EXPECT_EQ(test.world.Service<Preferences>().GetInt("units", 0), 0);

        test.world.Service<Preferences>().SetInt("units", 2);
        test.Step();
        EXPECT_EQ(ReadFile(directory / aside), text);
        EXPECT_EQ(ReadJsonFile(file).dump(), R"({"units":2})");
    }
}

TEST_F(PreferencesTest, ALinkedFileThatCannotBeParsedIsKeptAsBadBesideItselfAndTheLinkStays) {
    const fs::path linked = directory / "dotfiles/zavtora.json";
    WriteFile(linked, R"({"units": 1)");
    // The name that the store knows is only a link here. The .bad name is taken from the linked
    // file and lies in its folder.
    fs::create_symlink("dotfiles/zavtora.json", file);
    TestWorld test(settings);
    EXPECT_THAT(test.TakeProblems(), ElementsAre(HasSubstr(directory / "dotfiles/zavtora.json.bad")));

    Preferences& preferences = test.world.Service<Preferences>();
    preferences.SetInt("units", 2);
    test.Step();
    EXPECT_EQ(ReadFile(directory / "dotfiles/zavtora.json.bad"), R"({"units": 1)");
    EXPECT_EQ(fs::read_symlink(file), "dotfiles/zavtora.json");
    EXPECT_EQ(ReadJsonFile(linked).dump(), R"({"units":2})");

    // Tightened between two saves of the same world, so the next save has to take the permissions
    // as they then stand on the disk.
    fs::permissions(linked, fs::perms(0600));
    preferences.SetInt("units", 3);
    test.Step();
    EXPECT_EQ(ReadJsonFile(linked).dump(), R"({"units":3})");
    EXPECT_EQ(fs::status(linked).permissions(), fs::perms(0600));
}

TEST_F(PreferencesTest, TheFileThatReplacesOneSetAsideKeepsItsPermissionsAndItsOwner) {
    const fs::path real = directory / "real.json";
    constexpr uid_t Someone = 4321;
    const struct {
        const char* name;
        bool linked;
        bool whileRunning;  ///< made unparsable while the program runs, rather than before it starts
        fs::perms perms;
    } cases[] = {
        {"plain, at the start", false, false, fs::perms(0600)},
        {"linked, at the start", true, false, fs::perms(0640)},
        {"plain, while running", false, true, fs::perms(0640)},
        {"linked, while running", true, true, fs::perms(0600)},
    };
    for (const auto& [name, linked, whileRunning, perms] : cases) {
        // All cases share the fixture's one directory, so its entries are removed and the
        // directory itself stays.
        for (const fs::directory_entry& old : fs::directory_iterator(directory.Path())) fs::remove_all(old.path());
        if (linked) {
            fs::create_directory(directory / "b");
            fs::create_symlink("../real.json", directory / "b/link");
            fs::create_symlink("b/link", file);
        }
        const fs::path kept = linked ? real : file;
        const auto spoil = [&] {
            std::ofstream(kept, std::ios::trunc) << R"({"units": )";  // the same file, its permissions as they are
        };
        WriteFile(kept, "{}");
        fs::permissions(kept, perms);
        const bool givenAway = geteuid() == 0 && chown(kept.c_str(), Someone, Someone) == 0;  // only root may

        if (!whileRunning) spoil();
        TestWorld test(settings);
        Preferences& preferences = test.world.Service<Preferences>();
        // By now the world has started on a good file, so here it is the save that first meets the
        // spoilt one.
        if (whileRunning) spoil();
        preferences.SetInt("units", 2);
        test.Step();
        EXPECT_THAT(test.TakeProblems(), ElementsAre(HasSubstr(kept.string() + ".bad"))) << name;

        EXPECT_EQ(ReadJsonFile(file).dump(), R"({"units":2})") << name;
        EXPECT_EQ(fs::is_symlink(file), linked) << name;
        for (const fs::path& each : {kept, fs::path(kept.string() + ".bad")}) {
            EXPECT_EQ(fs::status(each).permissions(), perms) << name << ": " << each;
            struct stat kind {};
            ASSERT_EQ(stat(each.c_str(), &kind), 0);
            if (givenAway) {
                EXPECT_EQ(kind.st_uid, Someone) << name << ": " << each;
            }
        }
    }
}

TEST_F(PreferencesTest, MembersThatItNeverSetsAreSavedAsTheyStood) {
    const std::string handWritten = R"({
    "note": "keep me",
    "nested": {"list": [1, {"b": null}], "c": 2.50},
    "far": 1e400,
    "sensitivity": -1e400,
    "units": 1,
    "quality": 2
})";
    WriteFile(file, handWritten);
    TestWorld test(settings);
    Preferences& preferences = test.world.Service<Preferences>();
    EXPECT_THAT(test.TakeProblems(), IsEmpty());
    EXPECT_EQ(preferences.GetInt("units", 0), 1);
    EXPECT_EQ(preferences.GetFloat("sensitivity", 7.0f), 7.0f);

    // Setting units to the 1 it already has changes nothing, quality is replaced in its place, and
    // speed goes to the end. The untouched members keep even spellings that parsing and printing
    // would change, as 2.50 and 1e400.
    preferences.SetInt("units", 1);
    preferences.SetInt("quality", 3);
    preferences.SetFloat("speed", 0.5f);
    test.Step();
    EXPECT_EQ(ReadFile(file), R"({
    "note": "keep me",
    "nested": {"list": [1, {"b": null}], "c": 2.50},
    "far": 1e400,
    "sensitivity": -1e400,
    "units": 1,
    "quality": 3,
    "speed": 0.5
}
)");
}

/// Another program on the same directory: it sets these values, saves them at the end of a frame each, and ends.
void SetInAnotherProgram(const fs::path& directory, const std::vector<std::pair<std::string, int>>& values) {
    // The world lives in a process of its own, so nothing in memory is shared with the caller's
    // and only the file passes values on.
    const int outcome = InChildProcess([&] {
        World other({.userDirectory = directory});
        for (const auto& [key, value] : values) {
            other.Service<Preferences>().SetInt(key, value);
            other.Advance(0.02);
        }
        return 0;
    });
    // A failure here returns from this function alone, so the calling test goes on.
    ASSERT_EQ(outcome, 0);
}

TEST_F(PreferencesTest, ASaveChangesOnlyWhatThisProgramSetSinceItsLastSave) {
    TestWorld test(settings);
    Preferences& preferences = test.world.Service<Preferences>();
    preferences.SetInt("invert", 1);
    test.Step();

    // Another program, then a person with an editor, while this one runs.
    SetInAnotherProgram(directory.Path(), {{"metric", 1}, {"quality", 2}});
    const std::string edited = ReadFile(file);
    // Puts a member before the closing brace, comma first, with spacing that the store does not
    // use. The next save lays the line out its own way but keeps the spaces inside the list.
    WriteFile(file, edited.substr(0, edited.rfind('}')) + R"(  , "note":  [ "typed by hand" ]})");

    preferences.SetInt("quality", 3);
    test.Step();
    EXPECT_EQ(ReadFile(file), R"({
    "invert": 1,
    "metric": 1,
    "quality": 3,
    "note": [ "typed by hand" ]
}
)");
    EXPECT_EQ(preferences.GetInt("metric", 0), 1) << "what the file held at the save is what is read";

    // The later of two saves of one member wins, and a save of another member does not undo it.
    SetInAnotherProgram(directory.Path(), {{"invert", 0}});
    // This program set invert to 1 and saved it some frames ago. Writing it out again along with
    // speed would undo the other program's 0.
    preferences.SetInt("speed", 5);
    test.Step();
    EXPECT_EQ(ReadJsonFile(file).dump(), R"({"invert":0,"metric":1,"quality":3,"note":["typed by hand"],"speed":5})");

    fs::remove(file);  // to start afresh
    // With no file there, nothing that was read or saved before comes back: only the new value is
    // written.
    preferences.SetInt("speed", 6);
    test.Step();
    EXPECT_EQ(ReadJsonFile(file).dump(), R"({"speed":6})");
}

TEST_F(PreferencesTest, WhatTheUserSetsIsSavedEvenWhenASaveReadThatValueFromAnotherWriter) {
    // The other writer switches it on, this program's next save reads that, and the other switches it off again. This
    // program still shows it off, so switching it on is the user's choice, and it must reach the file.
    const struct {
        const char* other;
        std::function<void(int)> setInvert;
    } others[] = {
        {"another program",
         [&](int on) {
             SetInAnotherProgram(directory.Path(), {{"invert", on}});
         }},
        {"an editor",
         [&](int on) {
             // The editor reads, changes and writes the whole file in a child process, without
             // going through the store.
             ASSERT_EQ(InChildProcess([&] {
                           Json edited = ReadJsonFile(file);
                           edited["invert"] = on;
                           WriteJsonFile(file, edited);
                           return 0;
                       }),
                       0);
         }},
    };
    for (const auto& [other, setInvert] : others) {
        WriteFile(file, "{}");
        TestWorld test(settings);
        Preferences& preferences = test.world.Service<Preferences>();
        setInvert(1);
        preferences.SetInt("units", 1);
        test.Step();
        setInvert(0);

        // The last save read 1 for invert. If this set were measured against that, it would look
        // like no change and the 0 in the file would stay.
        preferences.SetInt("invert", 1);
        test.Step();
        EXPECT_EQ(ReadJsonFile(file).dump(), R"({"invert":1,"units":1})") << other;
        EXPECT_EQ(preferences.GetInt("invert", 0), 1) << other;
    }
}

TEST_F(PreferencesTest, AFileSpoiltWhileItRunsLeavesWhatWasLastUnderstoodInTheFileAndInWhatIsRead) {
    WriteFile(file, R"({"volume": 5, "units": 1})");
    TestWorld test(settings);
    Preferences& preferences = test.world.Service<Preferences>();
    SetInAnotherProgram(directory.Path(), {{"quality", 3}});
    preferences.SetInt("invert", 1);
    test.Step();  // which reads the other program's quality

    // Another program cuts the file short.
    const std::string spoilt = ReadFile(file).substr(0, 20);
    // truncate answers 0 when it succeeds, and that becomes the exit status. Twenty bytes leave
    // the object open, so it no longer parses.
    ASSERT_EQ(InChildProcess([&] { return truncate(file.c_str(), static_cast<off_t>(spoilt.size())); }), 0);
    preferences.SetInt("units", 2);
    test.Step();

    EXPECT_THAT(test.TakeProblems(), ElementsAre(HasSubstr(file.string() + ".bad")));
    EXPECT_EQ(ReadFile(directory / "preferences.json.bad"), spoilt);
    EXPECT_EQ(ReadJsonFile(file).dump(), R"({"volume":5,"units":2,"quality":3,"invert":1})");
    // The default 10 is none of the four values, so one that was lost would show.
    const std::pair<const char*, int> read[] = {{"volume", 5}, {"units", 2}, {"quality", 3}, {"invert", 1}};
    for (const auto& [key, value] : read) EXPECT_EQ(preferences.GetInt(key, 10), value) << key;
}

TEST_F(PreferencesTest, ProgramsThatSaveAtOnceLoseNothingOfEachOther) {
    constexpr int Saves = 200;
    const auto keysOf = [](const char* program) {
        std::vector<std::pair<std::string, int>> values;
        for (int i = 0; i < Saves; ++i) values.emplace_back(fmt::format("{}{}", program, i), i);
        return values;
    };
    // Forked before this process makes its world, so the two share nothing but the directory. Each
    // then changes the one file 200 times; if their reads and writes could interleave, one would
    // write back a text without the other's latest key.
    const pid_t other = fork();
    if (other == 0) {
        World world({.userDirectory = directory.Path()});
        for (const auto& [key, value] : keysOf("b")) {
            world.Service<Preferences>().SetInt(key, value);
            world.Advance(0.02);
        }
        // Leaves without destroying the world, so each value must have been saved by its own
        // Advance.
        _exit(0);
    }
    TestWorld test(settings);
    for (const auto& [key, value] : keysOf("a")) {
        test.world.Service<Preferences>().SetInt(key, value);
        test.Step();
    }
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const Json saved = ReadJsonFile(file);
    for (const char* program : {"a", "b"}) {
        // -1 is no value that was set, so it marks a lost key.
        for (const auto& [key, value] : keysOf(program)) EXPECT_EQ(saved.value(key, -1), value) << key;
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsSavedOverIt) {
    const std::function<void()> unreadable[] = {[&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
                                                [&] { fs::create_directory(file); }};
    for (const auto& make : unreadable) {
        fs::remove_all(file);
        make();
        ExpectLeftAsItIs();
        EXPECT_NE(fs::status(file).type(), fs::file_type::regular);
    }
}

TEST_F(PreferencesTest, AFileThatStopsBeingReadableWhileItRunsIsLeftAsItIsWithAWarningForEachCause) {
    TestWorld test(settings);
    Preferences& preferences = test.world.Service<Preferences>();
    preferences.SetInt("units", 1);
    test.Step();

    const struct {
        const char* kind;
        std::function<void()> make;
        fs::file_type type;
    } cases[] = {
        {"a directory", [&] { fs::create_directory(file); }, fs::file_type::directory},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, fs::file_type::fifo},
    };
    // Runs on through both cases: 2 to 4 for the directory, 5 to 7 for the FIFO. No set repeats a
    // value, so each one is a change, and units ends as 7.
    int value = 1;
    for (const auto& [kind, make, type] : cases) {
        fs::remove_all(file);
        make();
        // Three failed saves for one cause must give a single warning.
        for (int change = 0; change < 3; ++change) {
            preferences.SetInt("units", ++value);
            test.Step();
        }
        EXPECT_THAT(test.TakeProblems(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("cannot be saved"),
                                                           HasSubstr("kept, and saved with the next change"))))
            << kind;
        EXPECT_EQ(fs::status(file).type(), type) << kind;
        EXPECT_EQ(preferences.GetInt("units", 0), value) << kind;
    }

    // Once a file can be read there again, the next change saves what was set meanwhile.
    fs::remove_all(file);
    WriteFile(file, R"({"invert": 1})");
    preferences.SetInt("speed", 5);
    test.Step();
    EXPECT_THAT(test.TakeProblems(), IsEmpty());
    EXPECT_EQ(ReadJsonFile(file).dump(), fmt::format(R"({{"invert":1,"units":{},"speed":5}})", value));
}

TEST_F(PreferencesTest, WhatNoSaveCouldWriteIsSavedOnceTheTroubleIsGoneByTheNextChangeOrAtTheEnd) {
    const struct {
        bool atTheStart;  ///< a directory stands at the file's place when the program starts, rather than later
        bool changedAgain;
        const char* told;
        const char* saved;
    } cases[] = {
        {false, false, "cannot be saved", R"({"units":1})"},
        {false, true, "cannot be saved", R"({"units":1,"speed":5})"},
        {true, false, "cannot be read", R"({"units":1})"},
        {true, true, "cannot be read", R"({"units":1,"speed":5})"},
    };
    for (const auto& [atTheStart, changedAgain, told, saved] : cases) {
        const std::string name = fmt::format("{}, {}", atTheStart ? "at the start" : "while it runs",
                                             changedAgain ? "by the next change" : "at the end");
        fs::remove_all(file);
        if (atTheStart) fs::create_directory(file);
        {
            // The world ends with this block, before the file is checked, so that a last save at
            // its end counts too. The cases without a further change rely on that.
            TestWorld test(settings);
            Preferences& preferences = test.world.Service<Preferences>();
            preferences.SetInt("units", 1);
            if (!atTheStart) fs::create_directory(file);
            test.Step();
            EXPECT_THAT(test.TakeProblems(), ElementsAre(HasSubstr(told))) << name;

            // The directory is empty, so remove takes it away as it would a file, and the place is
            // free again.
            fs::remove(file);
            if (changedAgain) preferences.SetInt("speed", 5);
            test.Step();
        }
        EXPECT_EQ(fs::exists(file) ? ReadJsonFile(file).dump() : "no file", saved) << name;
    }
}

/// Runs a world on the directory in another process, once `enter` has set that process up, and answers with the
/// problems that it logged, to its very end; or with nothing when `enter` finds that this machine cannot do that.
std::optional<std::vector<std::string>> ProblemsOfAWorldElsewhere(const fs::path& directory,
                                                                  const std::function<bool()>& enter,
                                                                  const std::function<void(World&)>& run) {
    constexpr int CannotEnter = 10;
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category());
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // Runs before the world exists, so that limits or a changed user hold for all that the
        // world does.
        if (!enter()) _exit(CannotEnter);
        {
            // The inner block destroys the world before _exit, so that warnings from its last save
            // still reach the pipe. Each line gets a newline, at which the parent splits them.
            World world({.logSink =
                             [&](LogLevel level, std::string_view line) {
                                 if (level == LogLevel::Info) return;
                                 const std::string told = std::string(line) + '\n';
                                 if (write(ends[1], told.data(), told.size()) < 0) _exit(1);
                             },
                         .userDirectory = directory});
            run(world);
        }
        _exit(0);
    }
    // While this copy of the writing end stayed open, the loop below would never see the end of
    // the pipe. Reading comes before waitpid because a child that fills the pipe waits until
    // somebody reads.
    close(ends[1]);
    std::string told;
    char chunk[4096];
    for (ssize_t size; (size = read(ends[0], chunk, sizeof chunk)) > 0;)
        told.append(chunk, static_cast<std::size_t>(size));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotEnter) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it ended with " << status;
    std::vector<std::string> problems;
    for (std::size_t end; (end = told.find('\n')) != std::string::npos; told.erase(0, end + 1)) {
        problems.push_back(told.substr(0, end));
    }
    return problems;
}

TEST_F(PreferencesTest, AFileThatNoNewFileCanReplaceButThatCanBeWrittenIsWrittenInPlace) {
    constexpr uid_t Nobody = 65534;
    const fs::path elsewhere = directory / "elsewhere.json";
    const struct {
        const char* obstruction;
        fs::path written;  ///< where the saved text is found afterwards
        std::function<bool()> enter;
    } cases[] = {
        {"a folder that takes no new name", file,
         [&] {
             // Root may write anywhere, so the save is made by somebody else, who may write the file but not the
             // folder.
             if (geteuid() != 0) return chmod(directory.Path().c_str(), 0555) == 0;
             // The group goes first, since without root's user id it could no longer be changed.
             // Others may still enter and list the folder, and the file takes writes from anyone.
             return chmod(directory.Path().c_str(), 0755) == 0 && chmod(file.c_str(), 0666) == 0 &&
                    setresgid(Nobody, Nobody, Nobody) == 0 && setresuid(Nobody, Nobody, Nobody) == 0;
         }},
        {"a file mounted over its name", elsewhere,
         [&] {
             // Only root may mount, here in a namespace of this process's own that ends with it.
             WriteFile(elsewhere, ReadFile(file));
             // The mounts are made private first, or the new one could spread to other namespaces.
             // A name with a file mounted on it cannot be replaced by a rename, and what is
             // written there lands in elsewhere.json, where the parent, outside the namespace,
             // finds it.
             return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    mount(elsewhere.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) == 0;
         }},
    };
    std::vector<std::string> notHere;
    for (const auto& [obstruction, written, enter] : cases) {
        WriteFile(file, R"({"volume": 5})");
        const std::optional<std::vector<std::string>> problems =
            ProblemsOfAWorldElsewhere(directory.Path(), enter, [](World& world) {
                world.Service<Preferences>().SetInt("units", 2);
                world.Advance(0.02);
            });
        // Undone by the parent, or without root neither the next case nor the clean-up could
        // change the folder.
        fs::permissions(directory.Path(), fs::perms::owner_all);
        if (!problems) {
            // Noted rather than skipped at once, so that the other case still runs.
            notHere.emplace_back(obstruction);
            continue;
        }
        EXPECT_THAT(*problems, IsEmpty()) << obstruction;
        EXPECT_EQ(ReadJsonFile(written).dump(), R"({"volume":5,"units":2})") << obstruction;
        EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), written == file ? 1 : 2) << obstruction;
        fs::remove(elsewhere);
    }
    if (!notHere.empty()) GTEST_SKIP() << "This machine cannot make " << notHere.front() << " without root.";
}

TEST_F(PreferencesTest, ALastTryAtTheEndThatFailsIsToldEvenForACauseToldBefore) {
    // No save fits under this limit, so each fails alike, and what was set is lost when the program ends.
    const std::optional<std::vector<std::string>> problems = ProblemsOfAWorldElsewhere(
        directory.Path(),
        [] {
            // Even the shortest text for the value, {"units":1}, is 11 bytes. The limit does not
            // apply to a pipe, so the warnings still get out.
            const rlimit limit{8, RLIM_INFINITY};  // bytes
            return setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [](World& world) {
            // Both saves fail for the same cause and give one warning between them; the second
            // warning in the list comes from the world's end.
            for (const int units : {1, 2}) {
                world.Service<Preferences>().SetInt("units", units);
                world.Advance(0.02);
            }
        });
    if (!problems) GTEST_SKIP() << "This machine lets no process set a file size limit.";
    EXPECT_THAT(*problems,
                ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr("File too large")),
                            AllOf(HasSubstr("lost"), HasSubstr("File too large"), HasSubstr(file.string()))));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferencesTest, AFileWithoutLeaveToReadItIsLeftAsItIs) {
    if (geteuid() == 0)
        GTEST_SKIP() << "No permission keeps root from reading; a FIFO and a directory stand in for it.";
    WriteFile(file, R"({"units": 1})");
    fs::permissions(file, fs::perms::none);
    ExpectLeftAsItIs();
    // Leave to read is given back only so that the test can look at the text.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(ReadFile(file), R"({"units": 1})");
}

TEST_F(PreferencesTest, AFileTooLargeToReadIsLeftAsItIs) {
    WriteFile(file, "{}");
    fs::resize_file(file, LargestReadableFile + 1);
    ExpectLeftAsItIs();
    EXPECT_EQ(fs::file_size(file), LargestReadableFile + 1);
}

TEST_F(PreferencesTest, WarningsQuoteNamesAndTextPrintably) {
    // A folder name with a DEL, a control character of two bytes, an escape sequence and a byte
    // that is not UTF-8. The write below creates the folder.
    const fs::path odd = directory / "a\x7f\xc2\x9b\x1b[2J\xff";
    WriteFile(odd / "preferences.json", "{\"a\": \xc2\x9b}");
    TestWorld test({.userDirectory = odd});
    const std::vector<std::string> problems = test.TakeProblems();
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_THAT(problems[0], HasSubstr("a\\x7f\\u009b\\x1b[2J\\xff"));
    EXPECT_THAT(problems[0], HasSubstr("'\\u009b' stands there"));
    // Making it printable again changes nothing, so nothing unprintable is left in the warning.
    EXPECT_EQ(Printable(problems[0]), problems[0]);
}

TEST_F(PreferencesTest, TheStoreSweepsAwayTheDraftsOfSavesThatWereKilled) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const fs::path killed = directory / fmt::format("preferences.json.{}.tmp", ended);
    // The parent still runs, so its draft may yet be finished and must stay.
    const fs::path running = directory / fmt::format("preferences.json.{}.tmp", getppid());
    WriteFile(killed, "{");
    WriteFile(running, "{");

    TestWorld test(settings);
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(running));
}

TEST_F(PreferencesTest, ADirectoryThatCannotBeWrittenCostsOneWarning) {
    // A plain file stands where a folder is needed, so the directory cannot be made and all three
    // saves fail alike.
    WriteFile(directory / "file", "");
    TestWorld test({.userDirectory = directory / "file/below"});
    Preferences& preferences = test.world.Service<Preferences>();
    for (const int value : {1, 2, 3}) {
        preferences.SetInt("units", value);
        test.Step();
    }
    EXPECT_THAT(test.TakeProblems(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(preferences.GetInt("units", 0), 3);
}

}  // namespace
}  // namespace GravenfoldGames
