#include "Sample/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Platform/Base/Printable.h"
#include "Runtime/Core/ZAVT_Version.h"
#include "Sample/FlyCommand.h"
#include "Sample/QaCommand.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

struct DirectoryOptions {
    std::filesystem::path builtInData;  ///< where the data are when none is given
    std::optional<std::string> data{};
    std::optional<std::string> user{};
};

constexpr int LargestWindowSide = 8192;  ///< pixels

/// A whole number written in decimal digits alone, so that 0060 is sixty where C would read an octal 48.
std::optional<int> DecimalFrom(std::string_view word, int least, int most) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (word.empty() || !std::ranges::all_of(word, isDigit)) return std::nullopt;
    int number = 0;
    const auto [stop, fault] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (fault != std::errc{} || number < least || number > most) return std::nullopt;
    return number;
}

/// Lets an integer option read only decimal numbers in that range, and hands them on in a form that CLI11, which
/// reads 0x and leading zeros as C does, takes for the same number.
CLI::Validator Decimal(int least, int most) {
    return {[=](std::string& word) {
                const std::optional<int> number = DecimalFrom(word, least, most);
                if (!number) return fmt::format("{} is not a whole number from {} to {}", word, least, most);
                word = std::to_string(*number);
                return std::string();
            },
            ""};
}

std::optional<std::array<int, 2>> WindowSizeFrom(std::string_view word) {
    const std::size_t cross = word.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = DecimalFrom(word.substr(0, cross), 1, LargestWindowSide);
    const std::optional<int> height = DecimalFrom(word.substr(cross + 1), 1, LargestWindowSide);
    if (!width || !height) return std::nullopt;
    return std::array{*width, *height};
}

/// Why no user directory can be at `path`, or nothing. It is made where it is missing, so it need only be a directory
/// that is there or that could be made below the nearest one. Found out at the end, that would waste a whole run.
std::string WhyNoDirectoryAt(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return "an empty name is no directory";
    for (fs::path part = fs::absolute(path);; part = part.parent_path()) {
        const bool whole = part == fs::absolute(path);
        std::error_code trouble;
        const fs::file_status status = fs::status(part, trouble);
        if (status.type() == fs::file_type::not_found) {
            // A link to nothing looks missing, yet it holds the name, so no directory can be made there.
            if (!fs::is_symlink(fs::symlink_status(part, trouble))) continue;
            const std::string link =
                fmt::format("a link to {}, and nothing is there", fs::read_symlink(part, trouble).string());
            if (whole) return fmt::format("{} is {}", path, link);
            return fmt::format("{} cannot be made, as {} is {}", path, part.string(), link);
        }
        if (!fs::status_known(status)) return fmt::format("{} cannot be reached: {}", path, trouble.message());
        if (fs::is_directory(status)) return "";
        if (whole) return path + " is not a directory";
        return fmt::format("{} cannot be made, as {} is not a directory", path, part.string());
    }
}

CLI::Validator UserDirectory() {
    return {WhyNoDirectoryAt, ""};
}

void AddCommonOptions(CLI::App& command, DirectoryOptions& directories) {
    command.set_version_flag("--version", ZAVT_Version::CreditsLine());
    // A misspelt one must not pass for an empty one, which would be filled with new baselines.
    command.add_option("--data-dir", directories.data, "Where the art is; the baselines are in ../Docs from there")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""))
        ->default_str(directories.builtInData);
    command.add_option("--user-dir", directories.user, "Where preferences and reports go")
        ->type_name("DIR")
        ->check(UserDirectory());
}

void AddFlyOptions(CLI::App& app, FlyOptions& options) {
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& word) { options.size = *WindowSizeFrom(word); },
           "The size of the window")
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](const std::string& word) {
                if (WindowSizeFrom(word)) return std::string();
                return fmt::format("{} is not WIDTHxHEIGHT, each a whole number from 1 to {}", word, LargestWindowSide);
            },
            ""));
    app.add_flag("--touch", options.scene.forceTouchControls, "Show the on-screen controls, to try with the mouse");
}

CLI::App& AddQaCommand(CLI::App& app, QaOptions& options) {
    CLI::App& qa = *app.add_subcommand("qa", "Fly the acceptance suites, without a display and as fast as possible");
    qa.add_option("run", options.run, "Which suites")
        ->type_name("")
        ->check(CLI::IsMember(QaRunNames()))
        ->capture_default_str();
    qa.add_option("--fps", options.framesPerSecond, "The simulated frame rate")
        ->type_name("")
        ->transform(Decimal(QaOptions::LeastFramesPerSecond, QaOptions::MostFramesPerSecond))
        ->capture_default_str();
    qa.footer("Exit status: 0 if every suite passes, 1 if one fails or has regressed, 2 after an error.");
    return qa;
}

/// The one given, or else the one that the environment names, which is checked as an argument is.
std::filesystem::path UserDirectoryOf(const DirectoryOptions& directories) {
    if (directories.user) return *directories.user;
    const std::filesystem::path chosen = DefaultUserDirectory();
    if (const std::string why = WhyNoDirectoryAt(chosen); !why.empty()) {
        throw std::runtime_error(why + " (the user directory that XDG_DATA_HOME or HOME names)");
    }
    return chosen;
}

/// The one given, or else the one built in, which is refused as a given one is when it is not there: the tree that the
/// program was built in may have been moved, and its baselines must not be made anew in the old place.
std::filesystem::path DataDirectoryOf(const DirectoryOptions& directories) {
    if (directories.data) return *directories.data;
    if (!std::filesystem::is_directory(directories.builtInData)) {
        throw std::runtime_error(
            fmt::format("The data directory that this program was built with is not there: {} "
                        "(--data-dir names another)",
                        directories.builtInData.string()));
    }
    return directories.builtInData;
}

World::Settings WorldSettings(const DirectoryOptions& directories, Console console) {
    return {.logSink = Log::StreamSink(console.out, console.err),
            .dataDirectory = DataDirectoryOf(directories),
            .userDirectory = UserDirectoryOf(directories)};
}

/// CLI11 lists what it did not expect backwards, so the list is made anew.
CLI::ExtrasError NotExpected(const std::vector<std::string>& words) {
    std::string message = words.size() > 1 ? "These arguments were not expected:" : "This argument was not expected:";
    for (const std::string& word : words) message += " " + word;
    return {message, CLI::ExitCodes::ExtrasError};
}

/// CLI11 takes the word after an option that wants a value for that value, even when it is another option, and then
/// tells of whatever went wrong next. So the option that wants it is named first.
void RefuseMissingValues(const std::vector<std::string>& words, const CLI::App& app, const CLI::App& qa) {
    for (auto word = words.begin(); word != words.end() && *word != "--"; ++word) {
        const std::size_t equals = word->find('=');
        const std::string name = word->substr(0, equals);
        const CLI::Option* option = app.get_option_no_throw(name);
        if (!option) option = qa.get_option_no_throw(name);
        if (!option || option->get_items_expected_min() == 0) continue;

        const bool joined = equals != std::string::npos;  // as in --fps=60
        const auto next = std::next(word);
        if (joined ? equals + 1 == word->size() : next == words.end()) {
            throw CLI::ValidationError(name, "a value should follow it");
        }
        if (!joined && next->starts_with("--")) {
            throw CLI::ValidationError(name, "a value should come before " + *next);
        }
    }
}

/// One line, as every other error is.
std::string FailureLine(const CLI::App*, const CLI::Error& error) {
    return fmt::format("error: {} (--help tells more)\n", Printable(error.what()));
}

ExitStatus Run(std::vector<std::string> arguments, Console console, const std::filesystem::path& builtInData) {
    DirectoryOptions directories{.builtInData = builtInData};
    FlyOptions flyOptions;
    QaOptions qaOptions;

    CLI::App app("Fly a helicopter.", "zavtora");
    app.failure_message(FailureLine);
    if (CanFly()) AddFlyOptions(app, flyOptions);
    CLI::App& qa = AddQaCommand(app, qaOptions);
    AddCommonOptions(app, directories);
    AddCommonOptions(qa, directories);

    try {
        RefuseMissingValues(arguments, app, qa);
        std::ranges::reverse(arguments);  // the parser takes them from the back
        try {
            app.parse(arguments);
        } catch (const CLI::ExtrasError&) {
            throw NotExpected(app.remaining(true));
        } catch (const CLI::ValidationError&) {
            // A bad value may be one meant for an option that is not expected here, which CLI11 would tell of last.
            if (!app.remaining(true).empty()) throw NotExpected(app.remaining(true));
            throw;
        }
        const World::Settings settings = WorldSettings(directories, console);
        if (qa.parsed()) return RunQa(qaOptions, settings, console);

        Fly(flyOptions, settings);
        return ExitStatus::Success;
    } catch (const CLI::ParseError& stop) {
        // `--help` and `--version` end up here too.
        return app.exit(stop, console.out, console.err) == 0 ? ExitStatus::Success : ExitStatus::Error;
    } catch (const std::exception& error) {
        console.err << "error: " << Printable(error.what()) << '\n';
        return ExitStatus::Error;
    }
}

}  // namespace

ExitStatus RunCommandLine(std::vector<std::string> arguments, Console console,
                          const std::filesystem::path& builtInDataDirectory) {
    const ExitStatus status = Run(std::move(arguments), console, builtInDataDirectory);
    // A full disk or a closed pipe shows only when what was buffered is flushed.
    if (console.out.flush()) return status;
    console.err << "error: Nothing more can be written to standard output.\n";
    return ExitStatus::Error;
}

std::filesystem::path DefaultDataDirectory() {
    return ZAVT_DATA_DIRECTORY;
}

}  // namespace GravenfoldGames::ZAVT::Sample
