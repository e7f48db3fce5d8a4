/*
 * Checks two components that restyle standard controls, a button's text and a toggle drawn as a
 * sliding switch. Both tests drive the control by simulated pointer input, compare what is shown,
 * then turn the component or its object off and on again to see what it shows on its return.
 */
#include "Runtime/Demo/ZAVT_HoverButtonText.h"
#include "Runtime/Demo/ZAVT_RestyledToggle.h"
#include "Tests/Runtime/Demo/DemoScene.h"

namespace GravenfoldGames::ZAVT::Demo {
namespace {

using StylersTest = DemoTest;

constexpr Color Amber{1, 194 / 255.0f, 77 / 255.0f};
constexpr Color Dark{21 / 255.0f, 17 / 255.0f, 10 / 255.0f};
constexpr Color Pale{227 / 255.0f, 231 / 255.0f, 234 / 255.0f};

TEST_F(StylersTest, ButtonTextIsDarkWhileHoveredOrPressed) {
    auto& styler = AddRow<ZAVT_HoverButtonText>(canvas);
    const Label& text = styler.Object().CreateChild("Text").Add<Label>();
    Step();
    EXPECT_EQ(text.Tint(), Amber);

    constexpr float Over = 0.5f, Away = 2;
    // The moves run in order on one button, so a row also depends on those before it. Dragging
    // away while down keeps the text dark; the release out there turns it amber.
    const struct {
        float place;
        bool down;
        Color tint;
    } moves[] = {{Over, false, Dark}, {Over, true, Dark},   {Over, false, Dark}, {Over, true, Dark},
                 {Away, true, Dark},  {Away, false, Amber}, {Over, true, Dark}};
    for (const auto& move : moves) {
        Point(styler, move.down, move.place);
        EXPECT_EQ(text.Tint(), move.tint) << "move " << &move - moves;
    }

    // The last move left the button pressed, so amber shows that deactivation drops the press,
    // with no step in between.
    styler.Object().SetActive(false);
    styler.Object().SetActive(true);
    EXPECT_EQ(text.Tint(), Amber);
}

TEST_F(StylersTest, ASwitchShowsItsToggleWhileEditedAndWhileEnabled) {
    Image& track = AddRow<Image>(canvas);
    Image& knob = AddRow<Image>(canvas);
    LayoutRect& knobRect = *knob.Object().Find<LayoutRect>();
    const float knobY = knobRect.AnchoredPosition().y;
    const auto expectShown = [&](bool on) {
        EXPECT_EQ(knobRect.AnchoredPosition(), Vec2(on ? 29 : 3, knobY));
        EXPECT_EQ(knob.Tint(), on ? Dark : Pale);
        EXPECT_EQ(track.Object().IsActive(), on);
    };

    auto& styler =
        AddRow<ZAVT_RestyledToggle>(canvas, {.knobTransform = knobRect, .knobImage = knob, .activeTrackImage = track});
    Toggle& toggle = *styler.Object().Find<Toggle>();
    expectShown(false);

    Step();
    Click(toggle);
    expectShown(true);

    // The click still flips the toggle while the styler is off, so the picture stays at on until
    // enabling catches up.
    styler.SetEnabled(false);
    Click(toggle);
    expectShown(true);
    styler.SetEnabled(true);
    expectShown(false);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Demo
