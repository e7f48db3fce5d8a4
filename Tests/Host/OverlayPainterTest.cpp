/*
 * Draws canvas elements into a window of 320 by 180 pixels and checks single pixels, the bounds of
 * what is bright, and the number of draw calls. The fixture writes small SVG files into the test's
 * own directory, which is also the world's data directory, and the images name them as sprites.
 * The later tests feed the renderer missing, malformed or unusual files and expect an error that
 * names the file.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include "Host/System/HostError.h"
#include "Platform/Storage/Files.h"
#include "Tests/Host/HostTest.h"

namespace GravenfoldGames::Host {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color Black{0, 0, 0};

/// Two pixels to the canvas unit, over black.
class OverlayPainterTest : public PictureTest {
protected:
    OverlayPainterTest() {
        // The reference size is 160 by 90 units on a window of 320 by 180, hence two pixels to the
        // unit. Each flag below is a blue field of 4 by 4 with a red square of 1 by 1 in its upper
        // left corner, so a flipped or shifted drawing shows.
        canvas.Add<Canvas>({.referenceSize = Vec2(Size / 2)});
        WriteFile(Path() / "Flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
            <rect width="4" height="4" fill="#00f"/><rect width="1" height="1" fill="#f00"/></svg>)");
        // The same flag again, after a declaration and sized only by its view box.
        WriteFile(Path() / "Boxed.svg", R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg"
            viewBox="0 0 4 4"><rect width="4" height="4" fill="#00f"/><rect width="1" height="1" fill="#f00"/></svg>)");
        // The same flag, but declared so large that it could never be rasterised at its own size.
        WriteFile(Path() / "Vast.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"
            viewBox="0 0 4 4"><rect width="4" height="4" fill="#00f"/><rect width="1" height="1" fill="#f00"/></svg>)");
    }

    /// 100 pixels square, around the middle of the screen.
    SceneObject& Element(SceneObject& parent) {
        // Centred on pixel (160, 90), it covers 110 to 210 across and 40 to 140 upwards.
        SceneObject& element = parent.CreateChild("Element");
        element.Add<LayoutRect>({.size = Vec2(50)});
        return element;
    }

    /// The smallest rectangle around all that is bright.
    Rect Inked() const {
        // Starts inside out, so the first bright pixel sets both corners; with none, width and
        // height come out negative. Brightness is read from green, so pure red or blue does not
        // count. The added 1 takes in the pixel's far edge, which makes a single pixel 1 wide. Row
        // 0 is the bottom one.
        Vec2 low(Size), high(0);
        for (int i = 0; i < Size.x * Size.y; ++i) {
            if (picture[i].g < 128) continue;
            low = glm::min(low, Vec2(i % Size.x, i / Size.x));
            high = glm::max(high, Vec2(i % Size.x, i / Size.x) + 1.0f);
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    SceneObject& canvas = scene.CreateObject("Canvas");
};

TEST_F(OverlayPainterTest, ImagesCoverWhatTheirLookSays) {
    // Most pairs of points sit on either side of an edge. The plain square reaches from -50 to 49
    // around the middle, so 49 is painted and 50 is not. An outline of 2 units is 4 pixels, 46 to
    // 49, and leaves 45 black. A quarter filled from the bottom is 25 rows, -50 to -26, so -25 is
    // black.
    const struct {
        const char* name;
        // Clockwise fills start at the top. An eighth is 45 degrees, which takes in (20, 25) but
        // not (25, 20). Three quarters from 90 degrees start at the right and end at the top,
        // leaving the upper right quarter open: (-3, 30) is painted and (3, 30) is not.
        Image::Settings look;
        // In degrees. A left turn by 90 carries the filled bottom strip to the right side.
        float turn;
        Pixels inside, outside;  // from the middle
        // At 100 pixels a flag's red square is 25 wide, -50 to -26, so -25 is already blue. With a
        // sprite border of 1.5 the corner keeps its own scale of two pixels to the unit: red
        // covers just -50 and -49, and -48 is blue.
        Color color = {};
    } cases[] = {
        {"plain", {}, 0, {49, 49}, {50, 49}},
        {"faint", {.color = {1, 1, 1, 0.5f}}, 0, {0, 0}, {0, -51}, {0.5f, 0.5f, 0.5f}},
        {"rounded", {.cornerRadius = 10}, 0, {42, 42}, {46, 46}},
        {"outline", {.outlineWidth = 2}, 0, {46, 0}, {45, 0}},
        {"from the bottom", {.fill = ImageFill::FromBottom, .fillAmount = 0.25f}, 0, {0, -26}, {0, -25}},
        {"turned left", {.fill = ImageFill::FromBottom, .fillAmount = 0.25f}, 90, {40, 0}, {0, -40}},
        {"an eighth", {.fill = ImageFill::Clockwise, .fillAmount = 0.125f}, 0, {20, 25}, {25, 20}},
        {"three quarters from the right",
         {.fill = ImageFill::Clockwise, .fillAmount = 0.75f, .fillStartDeg = 90},
         0,
         {-3, 30},
         {3, 30}},
        {"sprite, sharp at 25 times its size", {.sprite = "Flag.svg"}, 0, {-26, 25}, {-51, 25}, Red},
        {"past the sprite's corner", {.sprite = "Flag.svg"}, 0, {-25, 25}, {0, 50}, Blue},
        {"sprite's border", {.sprite = "Flag.svg", .spriteBorder = 1.5f}, 0, {-49, 48}, {0, 50}, Red},
        {"past the sprite's border", {.sprite = "Flag.svg", .spriteBorder = 1.5f}, 0, {-48, 48}, {0, 50}, Blue},
        {"sprite declared vast, drawn small", {.sprite = "Vast.svg"}, 0, {-26, 25}, {-51, 25}, Red},
        {"sprite sized by its view box", {.sprite = "Boxed.svg"}, 0, {-26, 25}, {-51, 25}, Red},
        {"past that sprite's corner", {.sprite = "Boxed.svg"}, 0, {-25, 25}, {0, 50}, Blue},
    };
    for (const auto& [name, look, turn, inside, outside, color] : cases) {
        SceneObject& element = Element(canvas);
        element.Add<Image>(look);
        element.SetLocalRotation(Euler(0, 0, turn));
        Draw();
        EXPECT_THAT(At(Size / 2 + inside), Shows(color)) << name;
        EXPECT_THAT(At(Size / 2 + outside), Shows(Black)) << name;
        // The cases share one canvas, so an element left active would still be painted where the
        // next case expects black.
        element.SetActive(false);
    }
}

TEST_F(OverlayPainterTest, ClippedAndLayeredElementsShareOneCall) {
    SceneObject& frame = canvas.CreateChild("Frame");
    // The frame is 20 by 40 pixels, from (150, 70) to (170, 110), and cuts down children of 100 by
    // 100. The green image comes after the white one and must cover it.
    frame.Add<LayoutRect>({.size = Vec2(10, 20), .clipsChildren = true});
    Element(frame).Add<Image>();
    Element(frame).Add<Image>({.color = Green});
    Element(frame).Add<Label>({.text = ".", .shadow = true});
    Draw();

    EXPECT_EQ(Inked(), (Rect{150, 70, 20, 40}));
    EXPECT_THAT(At({151, 108}), Shows(Green));
    // Plain images, text with its shadow and the clipping all have to fit into a single batch.
    EXPECT_EQ(renderer.DrawCallsOfLastFrame(), 1);
}

TEST_F(OverlayPainterTest, TextReadsTheRightWayAndSitsWhereItIsAligned) {
    Label& label = Element(canvas).Add<Label>({.text = "L", .size = 20});
    Draw();
    const Rect letter = Inked();
    EXPECT_THAT(letter.Center(), IsNear(Vec2(Size / 2), 2.0f));
    // At two pixels to the unit the text is 40 pixels in size, and a capital takes three quarters
    // of that, 30 pixels.
    EXPECT_NEAR(letter.height, 0.75f * 40, 2.0f);
    // The lower left and upper left of an L are inked and its upper right is empty, so a mirrored
    // or upside-down letter fails one of these three checks.
    EXPECT_THAT(At(Pixels(letter.Min()) + 1), Shows({}));
    EXPECT_THAT(At({letter.x + 1, letter.Max().y - 2}), Shows({}));
    EXPECT_THAT(At(Pixels(letter.Max()) - 2), Shows(Black));

    label.SetText("−");  // three bytes, one flat stroke
    Draw();
    EXPECT_LT(Inked().height, 6.0f);
    EXPECT_GT(Inked().width, 10.0f);

    label.SetText("L\nLL");
    Insider::SettingsOf(label).alignment = Align::TopRight;
    Draw();
    // A second line adds 1.25 * 40 = 50 pixels. The element's upper right corner is at (210, 140),
    // and the capitals begin about 10 pixels below its top.
    EXPECT_NEAR(Inked().height, letter.height + 1.25f * 40, 1.0f);
    EXPECT_NEAR(Inked().Max().x, 160 + 50, 4.0f);
    EXPECT_NEAR(Inked().Max().y, 90 + 50 - 10, 2.0f);
}

TEST_F(OverlayPainterTest, AFullAtlasSpoilsNothingThatWasPaintedBefore) {
    Element(canvas).Add<Image>({.color = Red, .sprite = "Flag.svg"});
    SceneObject& huge = canvas.CreateChild("Huge");
    // 2000 pixels square, with its left edge in the middle of the screen, so the first flag's left
    // half stays uncovered. Its red corner lies far above the window, which is why (200, 90) is
    // blue.
    huge.Add<LayoutRect>({.pivot = {0, 0.5f}, .size = Vec2(1000)});
    huge.Add<Image>({.sprite = "Flag.svg"});
    Draw();

    // Two calls show that the batch was split between the small flag and the huge one; the red
    // corner at (120, 130) must have survived that.
    EXPECT_EQ(renderer.DrawCallsOfLastFrame(), 2);
    EXPECT_THAT(At({120, 130}), Shows(Red));
    EXPECT_THAT(At({200, 90}), Shows(Blue));
}

TEST_F(OverlayPainterTest, MissingFontsAndArtAreNamedEvenIfHidden) {
    // The test's directory holds the flags but no font.
    EXPECT_THAT([&] { Renderer(scene, Path()); }, ThrowsMessage<HostError>(HasSubstr("B612-Regular.otf")));

    SceneObject& hidden = Element(canvas);
    // Switched off before the image is added, so the sprite is never part of a visible element;
    // `LoadArt` must still look for it.
    hidden.SetActive(false);
    hidden.Add<Image>({.sprite = "Lost.svg"});
    EXPECT_THAT([&] { renderer.LoadArt(); }, ThrowsMessage<HostError>(HasSubstr("Lost.svg")));
    // An empty file and one that is no SVG are refused by name just as a missing one is.
    for (const char* notArt : {"", "Dear reader"}) {
        WriteFile(Path() / "Lost.svg", notArt);
        EXPECT_THAT([&] { renderer.LoadArt(); }, ThrowsMessage<HostError>(HasSubstr("Lost.svg")));
    }
}

TEST_F(OverlayPainterTest, ArtOfNoSensibleSizeIsRefusedByName) {
    Element(canvas).Add<Image>({.sprite = "Odd.svg"});
    // In turn: too large, beyond what a float can hold (about 3.4e38), zero, negative, without a
    // height, and without any size. None has a view box to fall back on, unlike `Boxed.svg` above.
    const char* sizes[] = {R"(width="100000" height="4")",
                           R"(width="4" height="1e39")",
                           R"(width="0" height="4")",
                           R"(width="-4" height="4")",
                           R"(width="4")",
                           ""};
    for (const char* size : sizes) {
        WriteFile(Path() / "Odd.svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="4"
            height="4"/></svg>)",
                                                  size));
        EXPECT_THAT([&] { renderer.LoadArt(); },
                    ThrowsMessage<HostError>(AllOf(HasSubstr("Odd.svg"), HasSubstr("size"))))
            << size;
    }
}

TEST_F(OverlayPainterTest, AFontOrArtThatIsNoRegularFileIsRefusedAtOnceByName) {
    // Opened as it stands, a FIFO would wait for a writer for ever.
    const TemporaryDirectory fonts;
    // In a directory of its own, so that this pipe is what the renderer finds under the font's
    // name.
    ASSERT_EQ(mkfifo((fonts / "B612-Regular.otf").c_str(), 0600), 0);
    EXPECT_THAT([&] { Renderer(scene, fonts.Path()); },
                ThrowsMessage<HostError>(AllOf(HasSubstr(fonts / "B612-Regular.otf"), HasSubstr("regular"))));

    ASSERT_EQ(mkfifo((Path() / "Pipe.svg").c_str(), 0600), 0);
    // The image is what makes `LoadArt` look for the file, so it must name the pipe before the
    // call.
    Element(canvas).Add<Image>({.sprite = "Pipe.svg"});
    EXPECT_THAT([&] { renderer.LoadArt(); },
                ThrowsMessage<HostError>(AllOf(HasSubstr(Path() / "Pipe.svg"), HasSubstr("regular"))));
}

}  // namespace
}  // namespace GravenfoldGames::Host
