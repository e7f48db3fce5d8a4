/*
 * Provides the world's services to its scene and runs each frame in a fixed order: input, physics
 * steps, frame calls, then cleanup.
 */
#include "Platform/World.h"

namespace GravenfoldGames {

World::World() : World(Settings{}) {}

World::World(Settings settings)
    : log(std::move(settings.logSink)),
      directories(settings.dataDirectory, settings.userDirectory),
      preferences(settings.preferencesInFile ? settings.userDirectory : std::filesystem::path(), log),
      scene(clock, log) {
    scene.Provide(directories);
    scene.Provide(preferences);
    scene.Provide(physics);
    scene.Provide(devices);
    scene.Provide(screen);
    scene.Provide(stage);
    scene.Provide(quality);
    scene.Provide(overlay);
}

void World::Advance(double seconds) {
    Start();
    const int stepsDue = clock.BeginFrame(seconds);
    devices.BeginFrame();
    // Listeners hear of pointers before the physics steps and frame calls, which therefore see
    // what they changed.
    pointers.Route(devices.PointerEvents(), screen.IsCursorLocked());

    for (int step = 0; step < stepsDue; ++step) scene.RunPhysicsStep([this] { physics.Advance(); });
    physics.ShowBodies(clock.StepFraction01());

    scene.RunFrameCalls();
    scene.RunAfterFrameCalls();

    stage.Age(clock.FrameTime());
    scene.DestroyDoomed();
    // Comes last, so that a change made anywhere in the frame is saved with it.
    preferences.SaveIfChanged();
}

}  // namespace GravenfoldGames
