/*
 * Runs a world whose log goes into the test's own lists.
 */
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames {

TestWorld::TestWorld(World::Settings settings) : world(WithOwnLog(std::move(settings))) {}

TestWorld::~TestWorld() {
    EXPECT_THAT(problems, testing::IsEmpty()) << "The world logged something that the test did not expect.";
}

World::Settings TestWorld::WithOwnLog(World::Settings settings) {
    // The sink keeps this, so a TestWorld must stay where it was built.
    settings.logSink = [this](LogLevel level, std::string_view line) {
        (level == LogLevel::Info ? infoLines : problems).emplace_back(line);
    };
    return settings;
}

void TestWorld::Frames(int count, double frameTime) {
    for (int i = 0; i < count; ++i) world.Advance(frameTime);
}

void TestWorld::RunFor(double seconds, double framesPerSecond) {
    // Halves round away from zero: 0.25 s at 50 frames per second is 12.5, so 13 frames.
    Frames(static_cast<int>(std::lround(seconds * framesPerSecond)), 1.0 / framesPerSecond);
}

}  // namespace GravenfoldGames
