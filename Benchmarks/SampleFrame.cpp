#include <benchmark/benchmark.h>

#include "Platform/World.h"
#include "Runtime/Demo/ZAVT_ControlsPanel.h"
#include "Sample/SampleScene.h"
#include "Tests/Support/Allocations.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

/// One headless frame of the sample at 60 frames a second, with camera and HUD, as the player circles the airfield.
void SampleFrame(benchmark::State& state) {
    constexpr double FrameTime = 1.0 / 60.0;
    constexpr int FramesToClimb = 10 * 60;
    constexpr int FramesToSettle = 60 * 60;
    constexpr float Height = 120.0f;  // m, above the other aircraft's circuit

    World world;
    world.Service<Preferences>().SetInt(Demo::ZAVT_ControlsPanel::KeyShown, 1);
    const ZAVT_Helicopter& player = *BuildSampleScene(world.GetScene(), {}).player;
    Gamepad& gamepad = world.Service<Devices>().Add<Gamepad>();

    const auto fly = [&](float turn) {
        const float lever = ClampSigned(0.05f * (Height - player.AltitudeAGL()) - 0.2f * player.VerticalSpeed());
        gamepad.Queue({.leftStick = {0.4f * turn, lever}, .rightStick = {0.3f * turn, 0.7f * turn}});
        world.Advance(FrameTime);
    };
    for (int i = 0; i < FramesToClimb; ++i) fly(0.0f);
    for (int i = 0; i < FramesToSettle; ++i) fly(1.0f);

    state.counters["allocations"] = static_cast<double>(AllocationsDuring([&] {
        for (auto _ : state) fly(1.0f);
    }));
    if (player.AltitudeAGL() < Height / 2 || player.GroundSpeed() < 5.0f)
        state.SkipWithError("the player is not in flight");
}

BENCHMARK(SampleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
