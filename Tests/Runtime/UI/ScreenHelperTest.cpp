/*
 * Runs three small components on one element under a canvas: one fits a rectangle to the safe
 * area, one shrinks under a touch, one writes the version text. Screen size, touches and time are
 * set by hand, and the first two are judged only after a frame has run.
 */
#include "Runtime/Core/ZAVT_Version.h"
#include "Runtime/UI/ZAVT_SafeArea.h"
#include "Runtime/UI/ZAVT_TouchBounce.h"
#include "Runtime/UI/ZAVT_VersionLabel.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames::ZAVT::UI {
namespace {

class ScreenHelperTest : public WorldTest {
protected:
    Screen& screen = world.Service<Screen>();
    SceneObject& root = scene.CreateObject("Canvas").Add<Canvas>().Object();
    SceneObject& element = root.CreateChild("Element");
};

TEST_F(ScreenHelperTest, SafeAreaIsAppliedWhenTheScreenChangesAndOnlyThen) {
    element.Add<ZAVT_SafeArea>();
    LayoutRect& rect = *element.Find<LayoutRect>();
    // A screen of no size must leave the anchors where they were.
    screen.SetSize(0, 0);
    Frames(1);
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.5f));

    screen.SetSize(1080, 2400);
    // The anchors are shares of the screen height: 80 / 2400 is 1/30, and (80 + 2240) / 2400 is
    // 29/30.
    screen.SetSafeArea(Rect{0, 80, 1080, 2240});
    Frames(1);
    EXPECT_THAT(rect.AnchorMin(), IsNear(Vec2(0, 1 / 30.0f)));
    EXPECT_THAT(rect.AnchorMax(), IsNear(Vec2(1, 29 / 30.0f)));

    // This offset survives only if an unchanged screen causes no second fitting.
    rect.SetAnchoredX(5);
    Frames(1);
    EXPECT_EQ(rect.AnchoredPosition().x, 5);

    screen.SetSafeArea(Rect{0, 80, 1080, 2239});
    Frames(1);
    EXPECT_THAT(rect.ScreenBounds().Min(), IsNear(Vec2(0, 80), 0.01f));
    EXPECT_THAT(rect.ScreenBounds().Max(), IsNear(Vec2(1080, 2319), 0.01f));
}

TEST_F(ScreenHelperTest, TouchBounceEasesOnScaledTimeAndComesBackAtFullSize) {
    auto& bounce = element.Add<ZAVT_TouchBounce>();
    Touchscreen& touch = world.Service<Devices>().Add<Touchscreen>();
    const auto scale = [&] { return element.LocalTransform().scale; };
    const Vec2 centre(640, 360);

    touch.Queue({0, centre, true});
    touch.Queue({0, centre, false});
    Frames(1);
    EXPECT_EQ(scale(), Vec3(1));

    touch.Queue({0, centre, true});
    Frames(1);
    // With time stopped, five frames leave the scale at 0.975, a quarter of the way to 0.9.
    world.Time().SetTimeScale(0);
    Frames(5);
    EXPECT_THAT(scale(), IsNear(Vec3(0.975f, 0.975f, 1)));
    world.Time().SetTimeScale(1);
    Frames(1, 0.2);
    EXPECT_THAT(scale(), IsNear(Vec3(0.9f, 0.9f, 1)));

    // The finger is still down here, yet switching off and on restores full size.
    bounce.SetEnabled(false);
    bounce.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(scale(), Vec3(1));
}

TEST_F(ScreenHelperTest, VersionLabelWritesWhileEditingAndWhenEnabled) {
    Label& own = element.Add<Label>();
    element.Add<ZAVT_VersionLabel>();
    EXPECT_EQ(own.Text(), ZAVT_Version::CreditsLine());

    world.Start();
    root.Add<ZAVT_VersionLabel>();
    Label& wired = root.CreateChild("Wired").Add<Label>();
    Label& passedOver = root.CreateChild("Passed over").Add<Label>();
    // The label in the settings wins over the one on the component's own object.
    passedOver.Object().Add<ZAVT_VersionLabel>({.label = wired});
    EXPECT_EQ(wired.Text(), ZAVT_Version::CreditsLine());
    EXPECT_EQ(passedOver.Text(), "");
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::UI
