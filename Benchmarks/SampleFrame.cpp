#include <benchmark/benchmark.h>

#include "Benchmarks/Circling.h"
#include "Platform/World.h"
#include "Runtime/Demo/ZAVT_ControlsPanel.h"
#include "Sample/SampleScene.h"
#include "Tests/Support/Allocations.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

/// One headless frame of the sample at 60 frames a second, with camera and HUD, as the player circles the airfield.
void SampleFrame(benchmark::State& state) {
    constexpr double FrameTime = 1.0 / 60.0;
    constexpr float Height = 120.0f;  // m, above the other aircraft's circuit

    World world;
    world.Service<Preferences>().SetInt(Demo::ZAVT_ControlsPanel::KeyShown, 1);
    Circling circling(world, *BuildSampleScene(world.GetScene(), {}).player, Height);
    const auto advance = [&] { world.Advance(FrameTime); };
    circling.Settle(advance);

    state.counters["allocations"] = static_cast<double>(AllocationsDuring([&] {
        for (auto _ : state) {
            circling.Steer(1.0f);
            advance();
        }
    }));
    if (!circling.InFlight()) state.SkipWithError("the player is not in flight");
}

BENCHMARK(SampleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
