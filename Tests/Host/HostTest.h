#pragma once

#include <cstdlib>

#include "Host/Graphics/Renderer.h"
#include "Host/System/Window.h"
#include "Tests/Support/TemporaryDirectory.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames::Host {

/// A world with a data directory of its own, in a process that touches neither the user's display nor the sound card.
class HostTest : public testing::Test, public TemporaryDirectory, public TestWorld {
protected:
    HostTest() : TestWorld({.dataDirectory = Path()}) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    }
};

/// Draws the world into an unseen window and reads the picture back.
class PictureTest : public HostTest {
protected:
    static constexpr Pixels Size{320, 180};

    PictureTest() { world.Service<Screen>().SetSize(Size.x, Size.y); }

    void Draw() {
        world.Start();
        renderer.Draw(Size);
        glReadPixels(0, 0, Size.x, Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
        ASSERT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }

    /// Red, green and blue, 0..1, counting from the bottom left.
    Vec3 At(Pixels pixel) const { return Vec3(picture.at(pixel.y * Size.x + pixel.x)) / 255.0f; }

    static constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
    static auto Shows(const Color& color) { return IsNear(Vec3(color.r, color.g, color.b), 0.03f); }

    Window window{{.size = Size}};
    Renderer renderer{scene};
    std::vector<Bitmap::Texel> picture = std::vector<Bitmap::Texel>(Size.x * Size.y);
};

}  // namespace GravenfoldGames::Host
