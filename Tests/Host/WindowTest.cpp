#include "Tests/Host/HostTest.h"

namespace GravenfoldGames::Host {
namespace {

TEST(LargestOfShapeWithinTest, KeepsTheShapeAndNeverPassesTheRoom) {
    const struct {
        glm::ivec2 shape, room, largest;
    } cases[] = {
        {{1280, 720}, {1920, 1040}, {1280, 720}},    // it fits as it is
        {{1920, 1040}, {1920, 1040}, {1920, 1040}},  // exactly
        {{2400, 1080}, {1918, 1015}, {1918, 863}},   // too wide: 1918 × 1080 / 2400 = 863.1
        {{2400, 1080}, {1280, 1024}, {1280, 576}},
        {{1080, 2400}, {1918, 1015}, {456, 1015}},  // too tall: 1015 × 1080 / 2400 = 456.75
        {{3000, 1000}, {2000, 900}, {2000, 666}},   // too wide and too tall, where the width limits
        {{1000, 3000}, {900, 2000}, {666, 2000}},
        {{3, 1}, {2, 5}, {2, 1}},         // 2 × 1 / 3 floors to 0, and a window has at least a point
        {{8192, 8192}, {0, -5}, {1, 1}},  // a display that leaves no room
    };
    for (const auto& [shape, room, largest] : cases) {
        EXPECT_EQ(LargestOfShapeWithin(shape, room), largest)
            << shape.x << "x" << shape.y << " in " << room.x << "x" << room.y;
    }
}

class WindowTest : public HostTest {};

TEST_F(WindowTest, OpensAsAskedWhereItFitsAndInTheShapeAskedWhereItDoesNot) {
    glm::ivec2 room{};
    {
        const glm::ivec2 fits{400, 200};
        const Window small({.size = fits});
        EXPECT_EQ(small.SizeInPoints(), fits);
        EXPECT_EQ(small.ShrunkTo(), std::nullopt);

        SDL_Rect display{};
        ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(small.Handle()), &display), 0);
        room = {display.w, display.h};
    }

    // Twice as wide for its height as the display, so that the width limits.
    const Window large({.size = {4 * room.x, 2 * room.y}});
    const glm::ivec2 expected{room.x, room.y / 2};
    EXPECT_EQ(large.SizeInPoints(), expected);
    EXPECT_EQ(large.ShrunkTo(), expected);
}

}  // namespace
}  // namespace GravenfoldGames::Host
