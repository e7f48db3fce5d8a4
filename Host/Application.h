#pragma once

#include "Host/Graphics/Renderer.h"
#include "Host/Input/RealDevices.h"
#include "Host/System/Window.h"
#include "Platform/World.h"

namespace GravenfoldGames::Host {

/// Runs a world in a window, in real time. Whatever it cannot do without, it reports as a `HostError`.
class Application {
public:
    /// The world must outlive the application. Its scene can be built before or after.
    Application(World& worldToRun, const Window::Settings& windowSettings);

    /// Runs frames until the window is closed or the process is asked to end.
    void Run();

private:
    /// False once it is time to end.
    bool HandleEvents();

    World& world;
    Window window;
    RealDevices devices;
    Renderer renderer;
};

}  // namespace GravenfoldGames::Host
