#include <csignal>

#include <gmock/gmock.h>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"
#include "Tests/EndToEnd/Desktop.h"
#include "Tests/Support/TemporaryDirectory.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

bool IsDrawn(const Color& c) {
    return c.r + c.g + c.b > 0.05f;
}

/// A window asked larger than its display, in a phone's shape, with the on-screen controls at their largest. Where
/// they lie within a window of that shape, the sample's tests of its screens tell. Standard error comes with the output
/// that is read.
TEST(SmallDisplayTest, AWindowTooLargeForItsDisplayOpensWholeInTheShapeAsked) {
    const glm::ivec2 screen{640, 360}, asked{1280, 576};
    Desktop desktop(screen);
    TemporaryDirectory user;
    WriteJsonFile(user / "preferences.json", Json{{"ZAVT_ControlsShown", 1}, {"ZAVT_ControlScale", 2}});
    Process program(desktop.Here({"SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "MESA_SHADER_CACHE_DISABLE=true", "sh",
                                  "-c", R"(exec "$0" "$@" 2>&1)", ZAVT_PROGRAM, "--size",
                                  fmt::format("{}x{}", asked.x, asked.y), "--touch", "--user-dir", user.Path()}));

    const Rect window = desktop.WhereIs("Zavtora");
    ASSERT_EQ(window, (Rect{0, 36, 640, 288})) << fmt::format("as large as fits, in the middle, not {}x{} at {}, {}",
                                                              window.width, window.height, window.x, window.y);

    // What the window shows is all on the screen, and nothing is drawn beyond it.
    const Rect below{0, 0, 640, window.y}, above{0, window.Max().y, 640, screen.y - window.Max().y};
    for (int i = 0; i < 600; ++i) {
        desktop.TakePicture();
        if (desktop.ShareOf(window, IsDrawn) > 0.99f) break;
    }
    EXPECT_GT(desktop.ShareOf(window, IsDrawn), 0.99f);
    EXPECT_EQ(desktop.ShareOf(below, IsDrawn), 0.0f);
    EXPECT_EQ(desktop.ShareOf(above, IsDrawn), 0.0f);

    program.Send(SIGTERM);
    std::vector<std::string> lines;
    for (std::string line; !(line = program.ReadLine()).empty();) lines.push_back(line);
    EXPECT_THAT(lines, testing::ElementsAre("warning: A window of 1280x576 would not fit on the display, so it opens "
                                            "at 640x288, in the same shape."));
}

}  // namespace

}  // namespace GravenfoldGames::ZAVT::Sample
