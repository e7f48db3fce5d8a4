/*
 * Checks how a canvas lays out, paints and clips its elements. The fixture starts a world with one
 * canvas, the tests hang rectangles, images and labels below it, and Painted() sends the overlay
 * through a Recorder that notes what arrives and in which order. Expected positions are worked out
 * by hand in pixels, with y upwards from the bottom left corner and, unless a test resizes the
 * screen, 1280 × 720 pixels at a scale of 1.
 */
#include "Platform/UI/FadeGroup.h"
#include "Tests/Support/Layout.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames {
namespace {

using testing::ElementsAre;

// Matches a Rect by both corners to a hundredth of a pixel, which leaves room for rounding in
// scaled and turned layouts.
auto Spans(Vec2 min, Vec2 max) {
    return testing::AllOf(testing::Property("Min", &Rect::Min, IsNear(min, 0.01f)),
                          testing::Property("Max", &Rect::Max, IsNear(max, 0.01f)));
}

/// Notes each image by its sprite and each label by its text.
struct Recorder final : Painter {
    void Paint(const Image& image, const Appearance& appearance) override { Note(image.Look().sprite, appearance); }
    void Paint(const Label& label, const Appearance& appearance) override { Note(label.Text(), appearance); }
    void Note(const std::string& name, const Appearance& appearance) {
        names.push_back(name);
        appearances.push_back(appearance);
    }

    // Both vectors grow together in Note(), so an index means the same element in each.
    std::vector<std::string> names;
    std::vector<Appearance> appearances;
};

class CanvasTest : public WorldTest {
protected:
    CanvasTest() {
        root.Add<Canvas>();
        world.Start();
    }

    // Paints the world as it stands without running a frame, so a test that needs one has to run
    // it first.
    Recorder Painted() const {
        Recorder recorder;
        world.Service<Overlay>().Paint(recorder);
        return recorder;
    }

    Screen& screen = world.Service<Screen>();
    SceneObject& root = scene.CreateObject("Canvas");
};

TEST_F(CanvasTest, ScalesSoThatTheReferenceSizeFitsAndKeepsElementsAtTheirAnchors) {
    const LayoutRect& corner = AddRect(root, LayoutRect::Pinned({1, 1}, {-20, -10}, {200, 100}));
    // The scale is the smaller of width / 1280 and height / 720. For 2400 × 1080 those are 1.875
    // and 1.5, so the margins of 20 and 10 become 30 and 15, and the corner lies at (2370, 1065).
    const struct {
        int width, height;
        Vec2 min, max;
    } cases[] = {
        {1280, 720, {1060, 610}, {1260, 710}},
        {2400, 1080, {2070, 915}, {2370, 1065}},  // the height decides: 1.5 pixels to a unit
        {640, 1000, {530, 945}, {630, 995}},      // the width decides: half a pixel
        {0, 0, {0, 0}, {0, 0}},
    };
    for (const auto& [width, height, min, max] : cases) {
        screen.SetSize(width, height);
        EXPECT_THAT(corner.ScreenBounds(), Spans(min, max)) << width << " × " << height;
    }
    // The last row left a screen without size. A scale of 0 cannot be undone, so there is no local
    // point, and callers have to check the result before using it.
    EXPECT_FALSE(corner.ScreenToLocal({0, 0}));
}

TEST_F(CanvasTest, StretchesBetweenAnchorsWhateverThePivot) {
    SceneObject& panel = AddRect(root, LayoutRect::Stretched(40)).Object();
    for (const Vec2 pivot : {Vec2(0.5f), Vec2(0, 1)}) {
        LayoutRect& half = AddRect(panel.CreateChild("Without a rectangle"), {.pivot = pivot});
        // The panel spans (40, 40) to (1240, 680), and the object between passes that on. The
        // anchors pick x from 640 to 1240 and the full height; the offsets then move the corners
        // to (650, 60) and (1210, 640).
        half.SetAnchors({0.5f, 0}, {1, 1});
        half.SetOffsets({10, 20}, {-30, -40});
        EXPECT_THAT(half.ScreenBounds(), Spans({650, 60}, {1210, 640}));
    }
}

TEST_F(CanvasTest, TurnsCounterClockwiseAndScalesAboutThePivotWithItsChildren) {
    SceneObject& arm = AddRect(root, LayoutRect::Pinned({0, 0}, {300, 100}, {100, 20})).Object();
    const LayoutRect& tip = AddRect(arm, LayoutRect::Pinned({1, 0}, {0, 0}, {10, 20}));
    arm.SetLocalRotation(Euler(0, 0, 90));
    arm.SetLocalScale({2, 1, 1});

    // In the arm, the tip spans x 90 to 100 and y 0 to 20. Scaling makes x 180 to 200, the quarter
    // turn maps (x, y) to (−y, x), and the arm's pivot at (300, 100) is added last.
    EXPECT_THAT(tip.ScreenBounds(), Spans({280, 280}, {300, 300}));
    // The way back gives (95, 5) in the arm, measured from the tip's own pivot at (100, 0).
    EXPECT_THAT(*tip.ScreenToLocal({295, 290}), IsNear(Vec2(-5, 5), 0.01f));
}

TEST_F(CanvasTest, PaintsWhatCanBeSeenFromBackToFront) {
    SceneObject& panel = root.CreateChild("Panel");
    root.CreateChild("Later").Add<Image>({.sprite = "sibling"});
    // The label is added before the image but painted after it: on one object, the backing goes
    // below the text whatever the order of adding.
    panel.Add<Label>({.text = "caption"});
    panel.Add<Image>({.sprite = "backing"});
    panel.CreateChild("Child").Add<Image>({.sprite = "child"});
    panel.CreateChild("Disabled").Add<Image>({.sprite = "disabled"}).SetEnabled(false);
    panel.CreateChild("Clear").Add<Label>({.text = "clear", .color = {.a = 0}});
    SceneObject& second = scene.CreateObject("Second canvas");
    second.Add<Canvas>();
    second.Add<Image>({.sprite = "second"});
    scene.CreateObject("No canvas").Add<Image>({.sprite = "stray"});
    EXPECT_THAT(Painted().names, ElementsAre("backing", "caption", "child", "sibling", "second"));

    panel.SetActive(false);
    second.Destroy();
    Frames(1);
    EXPECT_THAT(Painted().names, ElementsAre("sibling"));
}

TEST_F(CanvasTest, MultipliesFadesAndIntersectsClipsDownTheTree) {
    SceneObject& outer = AddRect(root, {.size = {200, 200}, .clipsChildren = true}).Object();
    SceneObject& inner = AddRect(outer, {.position = {100, 0}, .clipsChildren = true}).Object();
    outer.Add<FadeGroup>({.opacity = 0.5f});
    inner.Add<FadeGroup>({.opacity = 0.5f});
    inner.CreateChild("Card").Add<Image>({.color = {.a = 0.8f}});
    root.CreateChild("Beside").Add<Image>();

    const std::vector<Appearance> seen = Painted().appearances;
    ASSERT_EQ(seen.size(), 2u);
    // 0.8 × 0.5 × 0.5 = 0.2. The outer rectangle ends at x = 740, so it cuts the inner one, which
    // runs from 690 to 790.
    EXPECT_FLOAT_EQ(seen[0].color.a, 0.2f);
    EXPECT_THAT(seen[0].placement.ScreenBounds(), Spans({690, 310}, {790, 410}));
    EXPECT_THAT(seen[0].clip, Spans({690, 310}, {740, 410}));
    EXPECT_EQ(seen[1].color.a, 1.0f);
    EXPECT_THAT(seen[1].clip, Spans({0, 0}, {1280, 720}));

    // The emptied vectors keep their capacity, and these images have no sprite name to copy, so
    // the recorder itself adds no allocation to the count.
    Recorder again = Painted();
    again.names.clear();
    again.appearances.clear();
    EXPECT_EQ(AllocationsDuring([&] { world.Service<Overlay>().Paint(again); }), 0u);
}

TEST_F(CanvasTest, FillsAnImageFromEachSide) {
    // A quarter of 100 × 40 is 25 wide or 10 high. A clockwise sweep is no smaller rectangle, so
    // it keeps the whole one.
    const struct {
        ImageFill fill;
        Vec2 min, max;
    } cases[] = {
        {ImageFill::FromLeft, {10, 20}, {35, 60}},    {ImageFill::FromRight, {85, 20}, {110, 60}},
        {ImageFill::FromBottom, {10, 20}, {110, 30}}, {ImageFill::FromTop, {10, 50}, {110, 60}},
        {ImageFill::Clockwise, {10, 20}, {110, 60}},
    };
    for (const auto& [fill, min, max] : cases) {
        EXPECT_THAT(root.Add<Image>({.fill = fill, .fillAmount = 0.25f}).FilledPart({10, 20, 100, 40}),
                    Spans(min, max));
    }
}

TEST_F(CanvasTest, FormatsNumbersWithoutAllocating) {
    Label& label = root.Add<Label>();
    // The zeros set the least number of digits. The sign is not counted, and longer numbers are
    // not cut. The lowest int is listed because its negation overflows an int.
    const struct {
        const char* format;
        int number;
        const char* text;
    } cases[] = {
        {"{0:0}", 0, "0"},     {"{0:0}", -42, "-42"},   {"{0:0}", std::numeric_limits<int>::min(), "-2147483648"},
        {"{0:000}", 7, "007"}, {"{0:000}", -7, "-007"}, {"{0:000}", 1234, "1234"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(AllocationsDuring([&] { label.SetNumber(row.format, row.number); }), 0u);
        EXPECT_EQ(label.Text(), row.text);
    }
    for (const char* bad : {"", "{0:}", "{0:0", "{0:0.0}", "{1:0}", "{0:0}%"}) {
        EXPECT_THROW(label.SetNumber(bad, 1), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace GravenfoldGames
