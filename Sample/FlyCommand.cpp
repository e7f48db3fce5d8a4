/*
 * Runs the sample in a window, or refuses to where ZAVT_HEADLESS is set.
 */
#include "Sample/FlyCommand.h"

#if !ZAVT_HEADLESS
#include "Host/Application.h"
#endif

namespace GravenfoldGames::ZAVT::Sample {

bool CanFly() {
    // ZAVT_HEADLESS must be defined as 0 or 1, since it is used as a value here.
    return !ZAVT_HEADLESS;
}

#if ZAVT_HEADLESS
void Fly(const FlyOptions&, const World::Settings&) {
    throw std::runtime_error("This build has no window. Try `zavtora qa`.");
}
#else
void Fly(const FlyOptions& options, const World::Settings& settings) {
    // Declared before the application that uses it, and therefore destroyed after it.
    World world(settings);
    Host::Application application(world, {.title = "Zavtora",
                                          .size = {options.size[0], options.size[1]},
                                          .noDisplayAdvice = "`zavtora qa` runs without one."});
    BuildSampleScene(world.GetScene(), options.scene);
    application.Run();
}
#endif

}  // namespace GravenfoldGames::ZAVT::Sample
