#include <fstream>

#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Platform/Storage/UtcTime.h"
#include "Tests/Support/TemporaryDirectory.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames {
namespace {

namespace fs = std::filesystem;
using namespace testing;

TEST(FilesTest, ReplacesAFileWithoutTouchingWhatAReaderHolds) {
    const TemporaryDirectory directory;
    const fs::path file = directory / "a/b/log.txt";
    WriteFile(file, "old");
    std::ifstream reader(file);
    WriteFile(file, "new");

    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(std::string(std::istreambuf_iterator(reader), {}), "old");
}

TEST(FilesTest, AFailedWriteThrowsAndLeavesNothingBehind) {
    const TemporaryDirectory directory;
    fs::create_directory(directory / "taken");

    EXPECT_THROW(WriteFile(directory / "taken", "text"), fs::filesystem_error);
    EXPECT_THROW(ReadFile(directory / "missing"), fs::filesystem_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 1);
}

TEST(FilesTest, ReadsOnlyARegularFileAndRefusesAnythingElseAtOnce) {
    const TemporaryDirectory directory;
    ASSERT_EQ(mkfifo((directory / "fifo").c_str(), 0600), 0);
    fs::create_directory(directory / "directory");

    for (const fs::path& file : {directory / "fifo", directory / "directory", fs::path("/dev/null")}) {
        const std::function<void(const fs::path&)> reads[] = {ReadFile, ReadFileIfAny};
        for (const auto& read : reads) {
            try {
                read(file);
                ADD_FAILURE() << file << " was read";
            } catch (const fs::filesystem_error& error) {
                EXPECT_EQ(error.path1(), file);
                EXPECT_THAT(error.what(), AnyOf(HasSubstr("regular"), HasSubstr("directory"))) << file;
            }
        }
    }
    EXPECT_EQ(ReadFileIfAny(directory / "missing"), std::nullopt);
    EXPECT_THROW(ReadFile(directory / "missing"), fs::filesystem_error);
}

TEST(FilesTest, ANewFileTakesTheFirstFreeNameAndABadOneNeverReplacesAnOlderBadOne) {
    const TemporaryDirectory directory;
    const std::function nameOf = [&](int attempt) { return directory / fmt::format("report{}.json", attempt); };
    WriteFile(nameOf(0), "earlier");
    WriteFile(nameOf(1), "earlier");
    EXPECT_EQ(WriteNewFile(nameOf, "new"), nameOf(2));
    EXPECT_EQ(ReadFile(nameOf(0)) + ReadFile(nameOf(1)) + ReadFile(nameOf(2)), "earlierearliernew");

    const fs::path file = directory / "b.json";
    for (const char* text : {"first", "second", "third"}) {
        WriteFile(file, text);
        SetAsideAsBad(file);
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadFile(directory / "b.json.bad"), "first");
    EXPECT_EQ(ReadFile(directory / "b.json.bad.2"), "second");
    EXPECT_EQ(ReadFile(directory / "b.json.bad.3"), "third");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 6);
}

TEST(FilesTest, OnlyTheDraftsOfProcessesThatHaveEndedAreLeftovers) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);

    const TemporaryDirectory directory;
    const auto draft = [&](std::string_view name, auto writer) {
        const fs::path path = directory / fmt::format("{}.{}.tmp", name, writer);
        WriteFile(path, "draft");
        return path;
    };
    const fs::path leftover = draft("p.json", ended);
    const fs::path kept[] = {draft("p.json", getpid()),
                             draft("p.json", getppid()),
                             draft("other.json", ended),
                             draft("p.json", "0"),
                             draft("p.json", fmt::format("{}x", ended)),
                             draft("p.json.bad", ended)};

    RemoveLeftoverDrafts(directory / "p.json");
    EXPECT_FALSE(fs::exists(leftover));
    for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
}

TEST(JsonTest, EveryKindOfFloatSurvivesItsText) {
    using Limits = std::numeric_limits<float>;
    for (const float value : {0.1f, -9.81f, 1.0f / 3.0f, 1500.0f, Limits::max(), Limits::denorm_min(),
                              Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()}) {
        const float back = FloatFromJson(Json::parse(FloatToJson(value).dump()));
        EXPECT_TRUE(back == value || (std::isnan(back) && std::isnan(value))) << value << " came back as " << back;
    }
    EXPECT_EQ(FloatToJson(0.1f).dump(), "0.1");
    for (const char* text : {"1e39", "\"1\"", "true", "null", "[1]"}) {
        EXPECT_ANY_THROW(FloatFromJson(Json::parse(text))) << text;
    }
}

TEST(UtcTimeTest, FillsInAPattern) {
    // A billion seconds after 1970 began.
    EXPECT_EQ(FormatUtc(UtcTime(std::chrono::seconds(1'000'000'000)), "yyyyMMdd_HHmmss"), "20010909_014640");
}

TEST(DirectoriesTest, AreFullPathsOrAnError) {
    const Directories directories("somewhere/../Content", "");
    EXPECT_EQ(directories.Data(), fs::current_path() / "Content");
    EXPECT_THROW(directories.PersistentData(), std::logic_error);
}

class PreferencesTest : public Test {
protected:
    TemporaryDirectory directory;
    const fs::path file = directory / "preferences.json";
    const World::Settings settings{.userDirectory = directory.Path()};
};

TEST_F(PreferencesTest, AChangeIsOnDiskByTheEndOfItsFrameAndOnlyThenIsTheFileWritten) {
    TestWorld first(settings);
    Preferences& preferences = first.world.Service<Preferences>();
    preferences.SetInt("units", 16'777'217);
    preferences.SetFloat("sensitivity", 1.3f);
    first.Step();

    TestWorld second(settings);
    EXPECT_EQ(second.world.Service<Preferences>().GetInt("units", 0), 16'777'217);
    EXPECT_EQ(second.world.Service<Preferences>().GetFloat("sensitivity", 0.0f), 1.3f);

    fs::remove(file);
    preferences.SetFloat("sensitivity", 1.3f);
    first.Step();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferencesTest, WhatItsTypeCannotHoldReadsAsTheDefault) {
    WriteFile(file, R"({"text": "1", "flag": true, "list": [1], "half": 1.5, "big": 3000000000, "huge": 1e39})");
    TestWorld test(settings);
    const Preferences& preferences = test.world.Service<Preferences>();

    for (const char* key : {"text", "flag", "list", "half", "big", "huge", "missing"}) {
        EXPECT_EQ(preferences.GetInt(key, 7), 7) << key;
    }
    for (const char* key : {"text", "flag", "list", "huge", "missing"}) {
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
        WriteFile(file, text);
        TestWorld test(settings);
        EXPECT_THAT(test.TakeProblems(), ElementsAre(HasSubstr(file.string())));
        EXPECT_EQ(test.world.Service<Preferences>().GetInt("units", 0), 0);

        test.world.Service<Preferences>().SetInt("units", 2);
        test.Step();
        EXPECT_EQ(ReadFile(directory / aside), text);
        EXPECT_EQ(ReadJsonFile(file).dump(), R"({"units":2})");
    }
}

TEST_F(PreferencesTest, ADirectoryThatCannotBeWrittenCostsOneWarning) {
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
