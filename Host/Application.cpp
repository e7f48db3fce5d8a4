#include "Host/Application.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "Host/Sound/Loudspeaker.h"

namespace GravenfoldGames::Host {

namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Where the display does not make us wait, we sleep. A little less than its period, so as never to miss one that does.
constexpr double ShortestFrameInPeriods = 0.95;

}  // namespace

Application::Application(World& worldToRun, const Window::Settings& windowSettings)
    : world(worldToRun),
      window(windowSettings),
      devices(window, world.Service<Devices>(), world.Service<Screen>()),
      renderer(world.GetScene()) {
    if (const std::optional<glm::ivec2> size = window.ShrunkTo()) {
        const glm::ivec2 asked = windowSettings.size;
        world.GetScene().GetLog().Warning(
            fmt::format("A window of {}x{} would not fit on the display, so it opens at {}x{}, in the same shape.",
                        asked.x, asked.y, size->x, size->y));
    }
}

void Application::Run() {
    world.Start();
    renderer.LoadArt();
    Loudspeaker loudspeaker(world.GetScene());  // last, so that its warning never stands beside an error

    WallClock::time_point previous = WallClock::now();
    while (HandleEvents()) {
        const WallClock::time_point start = WallClock::now();
        world.Advance(Seconds(start - previous).count());
        previous = start;

        loudspeaker.Update();
        if (!window.IsMinimized()) {
            renderer.Draw(PixelsOf(world.Service<Screen>().Size()));
            window.Present();
        }
        std::this_thread::sleep_until(start + Seconds(window.RefreshPeriod() * ShortestFrameInPeriods));
    }
}

bool Application::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        devices.Handle(event);
    }
    devices.KeepInStep();
    return true;
}

}  // namespace GravenfoldGames::Host
