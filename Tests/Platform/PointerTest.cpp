/*
 * Feeds made-up mouse and touch states to the input devices, runs the world a frame at a time, and
 * checks which pointer events reach which elements and what the widgets do with them. A listener
 * on each of two areas strings its events into words, and asking for the words clears them, so an
 * expectation covers just the time since the last one. State is queued first and takes effect in
 * the frame that follows. Later tests put a button, a toggle, a slider or an on-screen button into
 * the same scene and drive it the same way.
 */
#include "Platform/Input/ActionAsset.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/OnScreenButton.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"
#include "Tests/Support/Layout.h"
#include "Tests/Support/WorldTest.h"

namespace GravenfoldGames {
namespace {

using testing::ElementsAre;

class Witness final : public PointerListener {
public:
    /// What it heard since it was last asked.
    std::string Heard() { return std::exchange(words, {}); }

private:
    void Note(const std::string& word) { words += words.empty() ? word : " " + word; }
    void OnPointerEnter(Vec2) override { Note("enter"); }
    void OnPointerExit(Vec2) override { Note("exit"); }
    void OnPointerDown(Vec2) override { Note("down"); }
    void OnPointerDrag(Vec2) override { Note("drag"); }
    void OnPointerUp(Vec2) override { Note("up"); }
    void OnPointerClick(Vec2) override { Note("click"); }

    std::string words;
};

constexpr Vec2 OnLeft{150, 150}, OnRight{350, 150}, OnNothing{900, 600};
constexpr bool Down = true, Up = false;

class PointerTest : public WorldTest {
protected:
    // Runs after the members below are built in their declared order, so the areas already hang
    // under the root when it gets its canvas, and the world starts last.
    PointerTest() {
        root.Add<Canvas>();
        world.Start();
    }

    // Each state is a whole snapshot: a button held while the mouse moves must be passed as Down
    // again, or the move releases it.
    void MouseAt(Vec2 position, bool down) {
        MouseState state{.position = position};
        state.buttons.Set(MouseButton::Left, down);
        mouse.Queue(state);
        Frames(1);
    }

    void FingerAt(int finger, Vec2 position, bool down) {
        touch.Queue({finger, position, down});
        Frames(1);
    }

    /// Within one frame.
    void Tap(Vec2 position) {
        // Queued without a frame of its own, so the press and the release meet in the one frame
        // that FingerAt runs.
        touch.Queue({0, position, Down});
        FingerAt(0, position, Up);
    }

    Devices& devices = world.Service<Devices>();
    Screen& screen = world.Service<Screen>();
    Mouse& mouse = devices.Add<Mouse>();
    Touchscreen& touch = devices.Add<Touchscreen>();
    SceneObject& root = scene.CreateObject("Canvas");
    Witness& left = AddArea(root, {100, 100, 100, 100}).Add<Witness>();
    Witness& right = AddArea(root, {300, 100, 100, 100}).Add<Witness>();
};

TEST_F(PointerTest, AMouseHoversOnAfterItsClickAndAFingerDoesNot) {
    MouseAt(OnLeft, Up);
    EXPECT_EQ(left.Heard(), "enter");
    MouseAt(OnLeft, Down);
    MouseAt(OnLeft, Up);
    EXPECT_EQ(left.Heard(), "down up click");
    MouseAt(OnNothing, Up);
    EXPECT_EQ(left.Heard(), "exit");

    Tap(OnLeft);
    EXPECT_EQ(left.Heard(), "enter down up click exit");
}

TEST_F(PointerTest, APressStaysWithItsElementAndClicksOnlyIfItEndsThere) {
    MouseAt(OnLeft, Down);
    // The press belongs to left, so right hears of the pointer only once the button is up.
    MouseAt(OnRight, Down);
    EXPECT_EQ(right.Heard(), "");
    MouseAt(OnRight, Up);
    EXPECT_EQ(left.Heard(), "enter down exit drag up");
    EXPECT_EQ(right.Heard(), "enter");
}

TEST_F(PointerTest, FingersWorkApartAndASecondOneCannotTakeAnElementOver) {
    FingerAt(1, OnLeft, Down);
    FingerAt(2, OnRight, Down);
    FingerAt(3, OnLeft, Down);
    // Finger 1 still holds left, so finger 3's press and release there go unheard. The shift of 5
    // pixels on finger 2 is what puts a drag before its up.
    FingerAt(3, OnLeft + 5.0f, Up);
    FingerAt(2, OnRight + 5.0f, Up);
    EXPECT_EQ(left.Heard(), "enter down");
    EXPECT_EQ(right.Heard(), "enter down drag up click exit");
}

TEST_F(PointerTest, HitsTheFrontmostCatcherWithinItsClipAndItsTurnedOutline) {
    const auto hit = [&](Vec2 pixel) { return world.Service<Overlay>().HitTest(pixel); };
    SceneObject& cover = AddRect(root, LayoutRect::Stretched()).Object();
    cover.Add<Image>();
    EXPECT_EQ(hit(OnLeft), &left.Object());
    Image& blocker = cover.Add<Image>({.blocksPointers = true});
    EXPECT_EQ(hit(OnLeft), &cover);
    blocker.SetEnabled(false);

    left.Object().SetLocalRotation(Euler(0, 0, 45));
    // Turned by 45 degrees, the square of half side 50 reaches 70.7 along the axes but only 50
    // along the diagonals. So (105, 105), 63.6 from the centre, is outside, and (85, 150), 65 from
    // it, is inside.
    EXPECT_EQ(hit({105, 105}), nullptr);
    EXPECT_EQ(hit({85, 150}), &left.Object());

    SceneObject& window = AddRect(root, {.clipsChildren = true}).Object();
    SceneObject& wide = AddRect(window, {.size = {400, 50}}).Object();
    wide.Add<Witness>();
    // The two probes lie on either side of the window's right edge, and the part of the wide child
    // beyond that edge does not count.
    EXPECT_EQ(hit({685, 360}), &wide);
    EXPECT_EQ(hit({695, 360}), nullptr);
}

TEST_F(PointerTest, ALockedCursorOrALostFocusEndsAPressWithoutAClick) {
    MouseAt(OnLeft, Down);
    screen.SetCursorLocked(true);
    MouseAt(OnLeft, Up);
    MouseAt(OnLeft, Down);
    EXPECT_EQ(left.Heard(), "enter down up exit");

    FingerAt(0, OnRight, Down);
    screen.SetFocus(false);
    Frames(1);
    EXPECT_EQ(right.Heard(), "enter down up exit");
}

TEST_F(PointerTest, AnElementThatGoesAwayMidPressIsLetGoForGood) {
    FingerAt(1, OnLeft, Down);
    FingerAt(2, OnRight, Down);
    left.Object().SetActive(false);
    right.Object().Destroy();
    Frames(1);
    left.Object().SetActive(true);

    // The fingers lift after their presses were dropped: left, active again, is merely passed
    // over, with neither up nor click.
    FingerAt(1, OnLeft + 5.0f, Up);
    FingerAt(2, OnRight + 5.0f, Up);
    EXPECT_EQ(left.Heard(), "enter down enter exit");
}

TEST_F(PointerTest, AButtonLightsUpAndMayHideItselfOrThrowInItsClick) {
    Image& highlight = left.Object().Add<Image>();
    Button& button = left.Object().Add<Button>({.highlight = highlight});
    button.OnClick.Subscribe(left, [&] {
        left.Object().SetActive(false);
        throw std::runtime_error("a careless handler");
    });
    EXPECT_FALSE(highlight.IsEnabled());

    MouseAt(OnLeft, Down);
    // Dragged off while held, the button stays lit, and a release back on left still counts as a
    // click.
    MouseAt(OnNothing, Down);
    EXPECT_TRUE(highlight.IsEnabled());
    MouseAt(OnLeft, Up);
    EXPECT_FALSE(highlight.IsEnabled());
    EXPECT_THAT(TakeProblems(), ElementsAre(testing::HasSubstr("a careless handler")));
}

TEST_F(PointerTest, AToggleAnnouncesOnlyRealChangesThatWereNotMadeQuietly) {
    Toggle& toggle = left.Object().Add<Toggle>();
    std::vector<bool> notices;
    toggle.OnValueChanged.Subscribe(left, [&](bool on) { notices.push_back(on); });

    Tap(OnLeft);
    toggle.SetOn(true);
    // Quietly off again, so the next tap turns it on and the one after turns it off: true, true,
    // false.
    toggle.SetOnWithoutNotice(false);
    Tap(OnLeft);
    Tap(OnLeft);
    EXPECT_THAT(notices, ElementsAre(true, true, false));
}

TEST_F(PointerTest, ASliderFollowsThePointerWithinItsRulesAndPlacesItsParts) {
    SceneObject& track = AddArea(root, {500, 100, 400, 40});
    LayoutRect& fill = AddRect(track, LayoutRect::Stretched());
    LayoutRect& handle = AddRect(track);
    Slider& slider = track.Add<Slider>({.minimum = 1, .maximum = 5, .fill = fill, .handle = handle});
    std::vector<float> notices;
    slider.OnValueChanged.Subscribe(left, [&](float value) { notices.push_back(value); });
    EXPECT_EQ(slider.Value(), 1.0f);

    // (650 - 500) / 400 is 0.375 of the track, and 1 + 0.375 * 4 = 2.5; the fill is 150 of 400
    // wide.
    MouseAt({650, 120}, Down);
    EXPECT_EQ(fill.ScreenBounds(), (Rect{500, 100, 150, 40}));
    EXPECT_THAT(handle.ScreenBounds().Center(), IsNear(Vec2(650, 120)));

    slider.SetWholeNumbers(true);
    // The drag goes on although y = 300 is off the track: 610 gives 2.1, rounded to 2, and 1200 is
    // held at 5. The new range then pulls 5 down to 4 with a notice, while -3 becomes 0 without
    // one.
    MouseAt({610, 300}, Down);
    MouseAt({1200, 300}, Down);
    slider.SetRange(0, 4);
    slider.SetValueWithoutNotice(-3);
    EXPECT_THAT(notices, ElementsAre(2.5f, 2, 5, 4));
    EXPECT_THAT(handle.ScreenBounds().Center(), IsNear(Vec2(500, 120)));
}

TEST_F(PointerTest, ASliderWiderThanItsTrackTakesItsEndsFromTheTrack) {
    // A handle 40 wide at either end of the track lies wholly on the slider.
    SceneObject& area = AddArea(root, {480, 100, 440, 40});
    LayoutRect& track = AddRect(area, LayoutRect::Stretched(20.0f));
    LayoutRect& handle = AddRect(track.Object());
    Slider& slider = area.Add<Slider>({.minimum = 0, .maximum = 4, .track = track, .handle = handle});

    // The value is (x - 500) / 100 held to 0..4, so 485 and 915, on the slider but past the
    // track's ends, give 0 and 4.
    const struct { float x, value; } presses[] = {{500, 0}, {485, 0}, {700, 2}, {900, 4}, {915, 4}, {600, 1}};
    for (const auto& [x, value] : presses) {
        SCOPED_TRACE(x);
        FingerAt(0, {x, 120}, Down);
        EXPECT_FLOAT_EQ(slider.Value(), value);
        EXPECT_NEAR(handle.ScreenBounds().Center().x, 500 + 100 * value, 0.01f);
        FingerAt(0, {x, 120}, Up);
    }
}

TEST_F(PointerTest, AnOnScreenButtonWorksAnActionUntilItIsReleasedOrDisabled) {
    ActionAsset asset;
    Action& action = asset.AddMap("Map").AddAction("Fire", ActionKind::Button).Bind("<Gamepad>/start");
    action.SetEnabled(true);
    devices.Attach(asset);
    OnScreenButton& button = left.Object().Add<OnScreenButton>({.controlPath = "<Gamepad>/start"});

    // Pressed and released within one frame, the action still reports the press though it is no
    // longer held.
    Tap(OnLeft);
    EXPECT_TRUE(action.WasPressed());
    EXPECT_FALSE(action.IsHeld());

    FingerAt(0, OnLeft, Down);
    Frames(1);
    EXPECT_TRUE(action.IsHeld());
    button.SetEnabled(false);
    EXPECT_FALSE(action.IsHeld());

    EXPECT_THROW(right.Object().Add<OnScreenButton>({.controlPath = "<Keyboard>/e"}), std::invalid_argument);
}

}  // namespace
}  // namespace GravenfoldGames
