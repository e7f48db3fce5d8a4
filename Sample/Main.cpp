#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Platform/World.h"
#include "Sample/SampleScene.h"

#if !ZAVT_HEADLESS
#include "Host/Application.h"
#endif

namespace GravenfoldGames::ZAVT::Sample {

namespace {

constexpr int ExitCannotRun = 2;

struct Options {
    std::string dataDirectory = ZAVT_DATA_DIRECTORY;
    std::string userDirectory{};
    std::array<int, 2> size{1280, 720};
    SampleOptions scene{};
};

[[maybe_unused]] World::Settings WorldSettings(const Options& options) {
    return {.dataDirectory = options.dataDirectory,
            .userDirectory = options.userDirectory.empty() ? DefaultUserDirectory().string() : options.userDirectory};
}

#if ZAVT_HEADLESS
int Fly(const Options&) {
    throw std::runtime_error("This build has no window. Try `zavtora qa`.");
}
#else
int Fly(const Options& options) {
    World world(WorldSettings(options));
    Host::Application application(world, {.title = "Zavtora",
                                          .size = {options.size[0], options.size[1]},
                                          .noDisplayAdvice = "`zavtora qa` runs without one."});
    BuildSampleScene(world.GetScene(), options.scene);
    application.Run();
    return EXIT_SUCCESS;
}
#endif

int Run(int argc, char** argv) {
    Options options;
    CLI::App app("Fly a helicopter.", "zavtora");
    app.add_option("--size", options.size, "The size of the window")
        ->delimiter('x')
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Range(1, 8192).description(""));
    app.add_flag("--touch", options.scene.forceTouchControls, "Show the on-screen controls, to try with the mouse");
    app.add_option("--data-dir", options.dataDirectory, "Where the art and the baselines are")->type_name("DIR");
    app.add_option("--user-dir", options.userDirectory, "Where preferences and reports go")->type_name("DIR");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : ExitCannotRun;
    }
    return Fly(options);
}

}  // namespace

}  // namespace GravenfoldGames::ZAVT::Sample

int main(int argc, char** argv) {
    try {
        return GravenfoldGames::ZAVT::Sample::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zavtora: {}\n", error.what());
        return GravenfoldGames::ZAVT::Sample::ExitCannotRun;
    }
}
