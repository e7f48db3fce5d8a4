#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Benchmarks/Circling.h"
#include "Host/Graphics/Renderer.h"
#include "Host/System/Window.h"
#include "Platform/Media/QualityLevels.h"
#include "Platform/World.h"
#include "Runtime/Demo/ZAVT_ControlsPanel.h"
#include "Runtime/Demo/ZAVT_SettingsPanel.h"
#include "Sample/SampleScene.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

/// A frame of the sample in a window of 1280×720, or as much of it as the display holds, at the quality level of the
/// first argument, on the pad or, with a second argument of 1, following the player round a circle 60 m up. Each frame
/// advances the world by 1/60 s, draws and waits for the picture to be finished. The processor time is that of the
/// whole process, so that on a software rasteriser it sums the rasteriser's threads too.
void WindowFrame(benchmark::State& state) {
    constexpr double FrameTime = 1.0 / 60.0;
    constexpr int FramesToWarm = 30;  // the first ones compile shaders and fill caches
    constexpr float Height = 60.0f;   // m
    const auto level = static_cast<int>(state.range(0));
    const bool flying = state.range(1) != 0;

    // Without a display it draws all the same, in a window of the size that SDL's stand-in display allows.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Host::Window window({.title = "Zavtora"});
    World world({.dataDirectory = ZAVT_DATA_DIRECTORY});
    world.Service<Preferences>().SetInt(Demo::ZAVT_ControlsPanel::KeyShown, 1);
    world.Service<Preferences>().SetInt(Demo::ZAVT_SettingsPanel::KeyQuality, level);
    Circling circling(world, *BuildSampleScene(world.GetScene(), {}).player, Height);
    const Host::Pixels size = window.SizeInPixels();
    world.Service<Screen>().SetSize(size.x, size.y);
    Host::Renderer renderer(world.GetScene());
    world.Start();
    renderer.LoadArt();

    const auto advance = [&] { world.Advance(FrameTime); };
    const auto frame = [&] {
        if (flying) circling.Steer(1.0f);
        advance();
        renderer.Draw(size);
        window.Present();
        glFinish();
    };
    if (flying) circling.Settle(advance);
    for (int i = 0; i < FramesToWarm; ++i) frame();

    for (auto _ : state) frame();
    state.SetLabel(fmt::format("{}x{} on {}", size.x, size.y, reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    state.counters["framesPerSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);

    if (world.Service<QualityLevels>().Level() != level)
        state.SkipWithError("the level asked for is not the one drawn");
    else if (flying && !circling.InFlight())
        state.SkipWithError("the player is not in flight");
}

BENCHMARK(WindowFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"level", "flying"})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
