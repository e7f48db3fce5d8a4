#include "Sample/CommandLine.h"

#include <algorithm>
#include <optional>

#include <CLI/CLI.hpp>

#include "Runtime/Core/ZAVT_Version.h"
#include "Sample/FlyCommand.h"
#include "Sample/QaCommand.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

struct DirectoryOptions {
    std::string data = DefaultDataDirectory();
    std::optional<std::string> user{};
};

void AddCommonOptions(CLI::App& command, DirectoryOptions& directories) {
    command.set_version_flag("--version", ZAVT_Version::CreditsLine());
    command.add_option("--data-dir", directories.data, "Where the art is; the baselines are in ../Docs from there")
        ->type_name("DIR")
        ->capture_default_str();
    command.add_option("--user-dir", directories.user, "Where preferences and reports go")->type_name("DIR");
}

void AddFlyOptions(CLI::App& app, FlyOptions& options) {
    app.add_option("--size", options.size, "The size of the window")
        ->delimiter('x')
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Range(1, 8192).description(""));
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
        ->check(CLI::Range(QaOptions::LeastFramesPerSecond, QaOptions::MostFramesPerSecond))
        ->capture_default_str();
    qa.footer("Exit status: 0 if every suite passes, 1 if one fails or has regressed, 2 after an error.");
    return qa;
}

World::Settings WorldSettings(const DirectoryOptions& directories, Console console) {
    return {.logSink = Log::StreamSink(console.out, console.err),
            .dataDirectory = directories.data,
            .userDirectory = directories.user ? std::filesystem::path(*directories.user) : DefaultUserDirectory()};
}

}  // namespace

ExitStatus RunCommandLine(std::vector<std::string> arguments, Console console) {
    DirectoryOptions directories;
    FlyOptions flyOptions;
    QaOptions qaOptions;

    CLI::App app("Fly a helicopter.", "zavtora");
    AddFlyOptions(app, flyOptions);
    CLI::App& qa = AddQaCommand(app, qaOptions);
    AddCommonOptions(app, directories);
    AddCommonOptions(qa, directories);

    try {
        std::ranges::reverse(arguments);  // the parser takes them from the back
        app.parse(arguments);
        const World::Settings settings = WorldSettings(directories, console);
        if (qa.parsed()) return RunQa(qaOptions, settings, console);

        Fly(flyOptions, settings);
        return ExitStatus::Success;
    } catch (const CLI::ParseError& stop) {
        // `--help` and `--version` end up here too.
        return app.exit(stop, console.out, console.err) == 0 ? ExitStatus::Success : ExitStatus::Error;
    } catch (const std::exception& error) {
        console.err << "error: " << error.what() << '\n';
        return ExitStatus::Error;
    }
}

std::filesystem::path DefaultDataDirectory() {
    return ZAVT_DATA_DIRECTORY;
}

}  // namespace GravenfoldGames::ZAVT::Sample
