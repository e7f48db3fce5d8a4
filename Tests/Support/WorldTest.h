#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/World.h"
#include "Tests/Support/Allocations.h"
#include "Tests/Support/Matchers.h"

namespace GravenfoldGames {

/// A headless world whose log is kept. It is being edited until `world.Start()` or its first frame.
class TestWorld {
public:
    explicit TestWorld(World::Settings settings = {});

    /// Fails the test if warnings or errors were logged and never taken.
    ~TestWorld();

    /// Runs frames that hold exactly one physics step each.
    void Step(int steps = 1) { Frames(steps, 0.02); }
    void Frames(int count, double frameTime = 1.0 / 60.0);

    /// Runs the whole number of frames that comes nearest to that time.
    void RunFor(double seconds, double framesPerSecond = 50.0);

    /// The warnings and errors since the last call.
    std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

    std::vector<std::string> infoLines;

private:
    World::Settings WithOwnLog(World::Settings settings);

    std::vector<std::string> problems;

public:
    World world;
    Scene& scene = world.GetScene();
};

class WorldTest : public testing::Test, public TestWorld {};

}  // namespace GravenfoldGames
