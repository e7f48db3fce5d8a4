/*
 * Checks the screens laid over the sample: that instruments and on-screen controls fit the tested
 * displays, and that touches, clicks and keys do what the screens say. Elements are looked up by a
 * trail of names, BoundsOf gives their rectangles, and points inside those are fed back as finger
 * or mouse states, so the tests lean on names more than on fixed positions. Layout and input catch
 * up only when frames run, so sizes are set and states queued before a Step. TouchWorld adds a
 * finger to SampleWorld; tests outside the ScreensTest fixture build a world of their own.
 */
#include <map>

#include "Host/System/WindowPlace.h"
#include "Platform/UI/FadeGroup.h"
#include "Runtime/Mobile/ZAVT_MobileControls.h"
#include "Runtime/UI/ZAVT_HUDManager.h"
#include "Tests/Sample/SampleTest.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using testing::Contains;
using testing::ElementsAre;
using Trail = std::initializer_list<std::string_view>;
using CameraMode = ZAVT_CameraManager::Mode;

Rect BoundsOf(const SceneObject& element) {
    return PlacementOf(element).ScreenBounds();
}

// Inner is shrunk by 0.01 on each side, so an edge that coincides with the outer one, or misses it
// by rounding, still counts as held: with both ending at 100, 99.99 is tested.
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.Min() + 0.01f) && outer.Contains(inner.Max() - 0.01f);
}

// The smaller maximum less the larger minimum is the overlap on each axis, negative when there is
// a gap. Both axes must exceed 0.01, so neighbours that share an edge, say 0 to 10 and 10 to 20,
// do not meet.
bool Meet(const Rect& a, const Rect& b) {
    return glm::all(glm::greaterThan(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()), Vec2(0.01f)));
}

/// The texts that can be seen on an element and below it.
std::vector<std::string> TextsOn(const SceneObject& element) {
    std::vector<std::string> texts;
    element.ForEachInTree<Label>(Include::ActiveOnly, [&](const Label& label) { texts.push_back(label.Text()); });
    return texts;
}

// Press and release are queued with frames in between, so that each is seen by itself. The second
// state names no button, and that is what lets go.
void ClickWith(Mouse& mouse, TestWorld& test, Vec2 pixel) {
    MouseState state{.position = pixel};
    state.buttons.Set(MouseButton::Left, true);
    mouse.Queue(state);
    test.Step(2);
    mouse.Queue({.position = pixel});
    test.Step(2);
}

/// The sample with its on-screen controls, worked by a finger.
class TouchWorld : public SampleWorld {
public:
    explicit TouchWorld(Visit visit = Visit::Later) : SampleWorld({.forceTouchControls = true}, visit) {}

    /// A point given in shares of an element's size.
    Vec2 PointOn(Trail trail, Vec2 share = Vec2(0.5f)) const {
        // A share of 0 is the left or bottom edge and 1 the right or top: {0.25, 0.5} of an 80 by
        // 20 element at (100, 40) is (120, 50). The Align constants serve as shares too.
        const Rect bounds = BoundsOf(Element(trail));
        return bounds.Min() + share * bounds.Size();
    }

    // Reports one contact and runs three steps for the screens to react. Calling again with the
    // same finger number and down still true drags that finger; other numbers are further fingers
    // on the same screen.
    void Finger(Vec2 pixel, bool down = true, int finger = 0) {
        touchscreen.Queue({finger, pixel, down});
        Step(3);
    }

    // The pixel is worked out once, before the press, so the finger lifts where it came down even
    // if the press shrinks the element or closes it.
    void Touch(Trail trail, Vec2 share = Vec2(0.5f)) {
        const Vec2 pixel = PointOn(trail, share);
        Finger(pixel);
        Finger(pixel, false);
    }

    // The card is looked up whether or not it is shown, so a closed sheet gives false, while a
    // misspelt name throws.
    bool IsOpen(std::string_view sheet) const { return Element({sheet, "Card"}).IsActiveInHierarchy(); }

    Touchscreen& touchscreen = devices.Add<Touchscreen>();
    Screen& screen = world.Service<Screen>();
    ZAVT_InputManager& input = *player.Object().Find<ZAVT_InputManager>();
    UI::ZAVT_HUDManager& hud = *Element({"HUD"}).Find<UI::ZAVT_HUDManager>();
};

class ScreensTest : public testing::Test, public TouchWorld {
protected:
    /// What the scale of an instrument shows at its middle, read between the two nearest marks as an eye would.
    float ReadTape(std::string_view instrument, int axis) const {
        const float middle = PointOn({instrument})[axis];
        std::map<float, float> marks;
        for (const SceneObject* mark : Element({instrument, "Tape"}).Children()) {
            const std::string text = TextsOn(*mark).at(0);
            // The compass prints letters at the quarters, and their index in NESW times 90 is the
            // heading: S is at 2, so 180. A number is not found, gives npos and goes to stof.
            const std::size_t cardinal = std::string_view("NESW").find(text);
            marks[BoundsOf(*mark).Center()[axis]] =
                cardinal < 4 ? 90.0f * static_cast<float>(cardinal) : std::stof(text);
        }
        // The map is sorted by position, so this is the first mark past the middle, and the one
        // before it lies at or short of it. With no mark on one side there is nothing to
        // interpolate between.
        const auto after = marks.upper_bound(middle);
        if (after == marks.begin() || after == marks.end()) throw std::runtime_error("The scale has run out");
        const auto before = std::prev(after);
        // Wraps the step across north: from 330 to 0 the difference of -330 becomes 30, and
        // halfway between them reads 345. Neighbouring marks must be less than 180 apart for this
        // to leave other scales unchanged.
        const float step = std::remainder(after->second - before->second, 360.0f);
        return before->second + step * InverseLerp01(before->first, after->first, middle);
    }

    float ReadDigits(std::string_view instrument) const {
        return std::stof(TextsOn(Element({instrument, "Readout"})).at(0));
    }
};

TEST_F(ScreensTest, EverythingKeepsToTheSafeAreaAndClearOfTheRestAtEverySizeAndScale) {
    const struct {
        int width, height;
        Rect safe;
    } displays[] = {
        {1280, 720, {0, 0, 1280, 720}},      {1280, 720, {56, 20, 1168, 700}}, {2400, 1080, {0, 0, 2400, 1080}},
        {2400, 1080, {130, 50, 2180, 1030}}, {1024, 768, {0, 0, 1024, 768}},
    };

    std::vector<const SceneObject*> parts{&Element({"Version"})}, controls;
    const SceneObject& safeArea = Element({"SafeArea"});
    safeArea.ForEachInTree<UI::ZAVT_HUDWidget>(Include::ActiveOnly, [&](auto& it) { parts.push_back(&it.Object()); });
    // Without this count an instrument that went missing would just drop out of the comparisons
    // below.
    ASSERT_EQ(parts.size(), 1u + 10u);
    for (const char* name : {"Lever", "Pedals", "Stick", "Restart", "Engine", "Camera", "Settings", "Help"}) {
        controls.push_back(&Element({"SafeArea", name}));
        parts.push_back(controls.back());
    }

    for (const auto& [width, height, safe] : displays) {
        for (const int scale : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " inset " << safe.x << " scale " << scale);
            screen.SetSize(width, height);
            screen.SetSafeArea(safe);
            scene.FindAny<Mobile::ZAVT_MobileControls>(Include::ActiveOnly)->SetScale(Mobile::ZAVT_ControlScale(scale));
            Step();

            const Vec2 size = screen.Size();
            // The middle of the picture that has to stay free for the view: on 1280x720 it spans
            // 512 to 768 across and 144 to about 562 up.
            const Rect view{0.4f * size.x, 0.2f * size.y, 0.2f * size.x, 0.58f * size.y};
            for (std::size_t i = 0; i < parts.size(); ++i) {
                SCOPED_TRACE(parts[i]->Name());
                EXPECT_TRUE(Holds(safe, BoundsOf(*parts[i])));
                EXPECT_FALSE(Meet(view, BoundsOf(*parts[i])));
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(Meet(BoundsOf(*parts[i]), BoundsOf(*parts[j]))) << parts[j]->Name();
                }
            }
            for (const SceneObject* control : controls) {
                const Rect bounds = BoundsOf(*control);
                EXPECT_GT(std::min(bounds.width, bounds.height), 0.07f * size.y) << control->Name() << " suits a thumb";
                // Whatever the hit test finds at the centre would get the touch, so it has to be
                // the control itself and nothing laid over it.
                EXPECT_EQ(world.Service<Overlay>().HitTest(bounds.Center()), control) << control->Name();
            }
            const float reach = 0.06f * size.y;
            EXPECT_THAT(PointOn({"Lever"}, Align::BottomLeft), IsNear(safe.Min(), reach));
            EXPECT_THAT(PointOn({"Stick"}, Align::BottomRight), IsNear(Vec2(safe.Max().x, safe.y), reach));

            // Escape opens the settings, from which the cheat sheet is reached, and Fly closes
            // that. Ending with no sheet open matters, since the next scale begins with the same
            // key press.
            Tap(Key::Escape);
            EXPECT_TRUE(Holds(safe, BoundsOf(Element({"SettingsSheet", "Card"}))));
            Touch({"Show controls"});
            EXPECT_TRUE(Holds(safe, BoundsOf(Element({"CheatSheet", "Card"}))));
            Touch({"Fly"});
        }
    }
}

/// The sample asked for windows larger than the part of a display that is free to them, as the window opens there.
TEST_F(ScreensTest, AWindowAskedLargerThanItsDisplayOpensWithEveryControlWholeOnTheDisplay) {
    const struct {
        const char* display;
        Host::PointRect free;
        Host::WindowFrame frame;
    } desktops[] = {
        {"1280x1024, bare", {{0, 0}, {1280, 1024}}, {}},
        {"1920x1080, a panel below, a title bar", {{0, 0}, {1920, 1040}}, {30, 1, 1, 1}},
        {"a second one on the right, a panel above", {{1920, 32}, {1280, 688}}, {24, 0, 0, 0}},
        {"640x360, bare", {{0, 0}, {640, 360}}, {}},
    };
    const char* controls[] = {"Lever", "Pedals", "Stick", "Restart", "Engine", "Camera", "Settings", "Help"};

    for (const auto& [display, free, frame] : desktops) {
        for (const glm::ivec2 asked : {glm::ivec2(2400, 1080), glm::ivec2(1280, 720), glm::ivec2(1080, 2400)}) {
            const Host::PointRect window = Host::WhereAWindowOpens(asked, free, frame);
            screen.SetSize(window.size.x, window.size.y);
            for (const int scale : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message()
                             << display << ", asked " << asked.x << "x" << asked.y << ", scale " << scale);
                scene.FindAny<Mobile::ZAVT_MobileControls>(Include::ActiveOnly)
                    ->SetScale(Mobile::ZAVT_ControlScale(scale));
                Step();
                // The display counts its rows down from the top, the picture up from the bottom.
                const Rect freeArea{float(free.position.x), float(free.position.y), float(free.size.x),
                                    float(free.size.y)};
                for (const char* name : controls) {
                    const Rect bounds = BoundsOf(Element({"SafeArea", name}));
                    // Moves the control into desktop coordinates and flips it: in a 720 high
                    // window placed at 30, a control from 20 to 120 above the bottom has its top
                    // row at 30 + 720 - 120 = 630.
                    const Rect shown{float(window.position.x) + bounds.x,
                                     float(window.position.y + window.size.y) - bounds.Max().y, bounds.width,
                                     bounds.height};
                    EXPECT_TRUE(Holds(freeArea, shown)) << name;
                }
            }
        }
    }
}

TEST_F(ScreensTest, EachTapeShowsWhatItsReadoutDoes) {
    const struct {
        // The headings 352 and 3 sit on either side of north, where the scale starts over, and 179
        // and 183 on either side of south.
        float height, speed, heading;
    } cases[] = {{3, 2, 3}, {47, 18, 95}, {310, 41, 179}, {420, 9, 183}, {120, 30, 352}};

    for (const auto units : {UI::ZAVT_UnitSystem::Aviation, UI::ZAVT_UnitSystem::Metric}) {
        hud.SetUnits(units);
        for (const auto& [height, speed, heading] : cases) {
            SCOPED_TRACE(height);
            Launch(Layout::RunwayCenter + Axis::Up * height, Axis::Right * speed, Euler(0.0f, heading, 0.0f));
            Step(2);
            EXPECT_NEAR(ReadDigits("Compass"), heading, 1.0f);
            // A readout in whole numbers can be half a unit off the tape, hence 0.51.
            EXPECT_NEAR(ReadTape("Compass", 0), ReadDigits("Compass"), 0.51f);
            EXPECT_NEAR(ReadTape("Airspeed", 1), ReadDigits("Airspeed"), 0.51f);
            EXPECT_NEAR(ReadTape("Altimeter", 1), ReadDigits("Altimeter"), 0.51f);
        }
    }
}

TEST_F(ScreensTest, TheSpeedAndHeightTapesBothHaveTheirHigherNumbersAbove) {
    Launch(Layout::RunwayCenter + Axis::Up * 150.0f, Axis::Right * 25.0f);
    Step(2);
    for (const char* instrument : {"Airspeed", "Altimeter"}) {
        SCOPED_TRACE(instrument);
        std::map<float, float> numberAtHeight;
        for (const SceneObject* mark : Element({instrument, "Tape"}).Children()) {
            numberAtHeight[BoundsOf(*mark).Center().y] = std::stof(TextsOn(*mark).at(0));
        }
        // Guards the loop as well, since std::next on the begin of an empty map is not allowed.
        ASSERT_GE(numberAtHeight.size(), 3u);
        for (auto below = numberAtHeight.begin(), above = std::next(below); above != numberAtHeight.end();
             below = above++) {
            EXPECT_GT(above->second, below->second) << "at " << above->first;
        }
    }
}

TEST_F(ScreensTest, AClimbARightBankAndARightPedalMoveTheirInstrumentsThatWay) {
    // Collects, in tree order, the fill directions of the bars that are more than a fifth full.
    // Images with the Whole fill are skipped, as they have no direction to report.
    const auto litBars = [this](std::string_view instrument) {
        std::vector<ImageFill> lit;
        Element({instrument}).ForEachInTree<Image>(Include::ActiveOnly, [&](const Image& image) {
            if (image.Look().fill != ImageFill::Whole && image.FillAmount() > 0.2f) lit.push_back(image.Look().fill);
        });
        return lit;
    };
    Hold({Key::W}, 3.0);
    Hold({Key::W, Key::D, Key::RightArrow, Key::DownArrow}, 1.5);

    const Transform2D horizon = PlacementOf(Element({"Horizon", "Card"})).toScreen;
    // With y up, a positive y in the card's own x axis means its right end is higher, and an
    // origin more than 10 pixels below the instrument's centre means the card has slid down.
    EXPECT_GT(horizon.xAxis.y, 0.1f) << "the horizon rises on the right";
    EXPECT_LT(horizon.origin.y, PointOn({"Horizon"}).y - 10.0f) << "and sinks below a raised nose";
    EXPECT_THAT(litBars("VerticalSpeed"), ElementsAre(ImageFill::FromBottom));
    EXPECT_THAT(litBars("Inputs"), ElementsAre(ImageFill::FromBottom, ImageFill::FromLeft));
    EXPECT_THAT(ReadTape("Compass", 0), testing::AllOf(testing::Gt(10.0f), testing::Lt(90.0f)));
}

TEST_F(ScreensTest, TheGroupsDivideTheInstruments) {
    using enum UI::ZAVT_HUDVisibilityGroup;
    // Switches the groups and lists the instruments still active, in tree order. The four lists
    // hold 5, 3, 1 and 1 names, the ten instruments that the layout test counts.
    const auto shownIn = [this](UI::ZAVT_HUDVisibilityGroup group) {
        hud.SetVisibleGroups(group);
        std::vector<std::string> names;
        hud.Object().ForEachInTree<UI::ZAVT_HUDWidget>(Include::ActiveOnly,
                                                       [&](auto& it) { names.push_back(it.Object().Name()); });
        return names;
    };
    EXPECT_THAT(shownIn(Flight), ElementsAre("Airspeed", "Horizon", "Altimeter", "VerticalSpeed", "Inputs"));
    EXPECT_THAT(shownIn(Engine), ElementsAre("EngineState", "Torque", "RotorRpm"));
    EXPECT_THAT(shownIn(Navigation), ElementsAre("Compass"));
    EXPECT_THAT(shownIn(Warnings), ElementsAre("Warning"));

    Tap(Key::H);
    EXPECT_THAT(TextsOn(hud.Object()), testing::IsEmpty());
}

TEST_F(ScreensTest, ThreeFingersFlyAndOnlyTheLeverStaysWhereItWasLeft) {
    const struct {
        const char* control;
        Vec2 share;
    } drags[] = {{"Lever", Align::Top}, {"Pedals", Align::Left}, {"Stick", Align::Right}};

    // Each control gets its own finger number, raised on the press and kept for the drag, so all
    // three are held at once.
    int finger = 0;
    for (const auto& [control, share] : drags) {
        Finger(PointOn({"Touch", control}), true, ++finger);
        Finger(PointOn({"Touch", control}, share), true, finger);
    }
    EXPECT_EQ(player.Collective(), 1.0f);
    EXPECT_EQ(player.Pedal(), -1.0f);
    EXPECT_THAT(player.Cyclic(), IsNear(Vec2(1, 0)));

    // Counting from 0 again gives each release the number of the finger that pressed that control.
    finger = 0;
    for (const auto& [control, share] : drags) {
        EXPECT_TRUE(Holds(BoundsOf(Element({"Touch", control})), BoundsOf(Element({"Touch", control, "Grip"}))))
            << control;
        Finger(PointOn({"Touch", control}, share), false, ++finger);
    }

    RunFor(5.0);
    EXPECT_GT(player.AltitudeAGL(), 10.0f);
    EXPECT_EQ(player.Collective(), 1.0f);
    EXPECT_EQ(player.Pedal(), 0.0f);
    EXPECT_THAT(player.Cyclic(), IsNear(Vec2(0.0f)));

    // The opacity belongs to a FadeGroup above the control. Once let go, the lever is dimmed, and
    // the stick is dimmed further.
    const auto opacityOf = [this](const char* name) {
        return Element({"Touch", name}).FindInAncestors<FadeGroup>()->Opacity();
    };
    EXPECT_LT(opacityOf("Lever"), 1.0f);
    EXPECT_LT(opacityOf("Stick"), opacityOf("Lever"));
}

TEST_F(ScreensTest, TheButtonsBounceAndDoWhatTheySay) {
    // The rectangle at rest is kept from before the press, both to compare the shrunken width with
    // and to lift the finger at the same spot.
    const auto press = [this](const char* name) {
        const SceneObject& button = Element({"SafeArea", name});
        const Rect atRest = BoundsOf(button);
        Finger(atRest.Center());
        EXPECT_LT(BoundsOf(button).width, 0.97f * atRest.width) << name;
        Finger(atRest.Center(), false);
    };
    press("Engine");
    EXPECT_THAT(TextsOn(Element({"EngineState"})), Contains("STOP"));
    press("Camera");
    EXPECT_EQ(sample.cameras->CurrentMode(), CameraMode::Cockpit);
    press("Restart");
    EXPECT_EQ(respawns, 1);
    press("Settings");
    EXPECT_TRUE(IsOpen("SettingsSheet"));
}

TEST_F(ScreensTest, EverySettingTakesEffectFromItsPlaceOnThePanel) {
    Touch({"SafeArea", "Settings"});
    EXPECT_TRUE(player.IsInputLocked());

    Touch({"Invert pitch", "Switch"});
    EXPECT_TRUE(input.EffectiveInvertCyclicPitch());
    Touch({"Capture mouse", "Switch"});
    EXPECT_FALSE(input.EffectiveLockCursorDuringFlight());
    Touch({"Mouse sensitivity", "Slider"});
    EXPECT_NEAR(input.EffectiveMouseCyclicSensitivity(), 1.25f, 0.001f);
    EXPECT_THAT(TextsOn(Element({"Mouse sensitivity"})), Contains("125%"));

    Touch({"Cockpit view", "Switch"});
    EXPECT_EQ(sample.cameras->CurrentMode(), CameraMode::Cockpit);
    Touch({"Metric units", "Switch"});
    EXPECT_THAT(TextsOn(hud.Object()), testing::IsSupersetOf({"km/h", "m", "m/s"}));

    const QualityLevels& quality = world.Service<QualityLevels>();
    // Near the left end lies the lowest level, 0; the buttons then go to 1, to 2 and back to 1.
    // The last name is a true minus sign, not a hyphen, and the lookup goes by it.
    Touch({"Graphics quality", "Slider"}, {0.05f, 0.5f});
    EXPECT_EQ(quality.Level(), 0);
    for (const char* button : {"+", "+", "−"}) Touch({"Graphics quality", button});
    EXPECT_EQ(quality.Level(), 1);
    EXPECT_THAT(TextsOn(Element({"Graphics quality"})), Contains("Medium"));

    const float leverHeight = BoundsOf(Element({"Lever"})).height;
    Touch({"Control size", "Slider"}, {0.95f, 0.5f});
    EXPECT_NEAR(BoundsOf(Element({"Lever"})).height, 1.2f * leverHeight, 0.01f);
    EXPECT_THAT(TextsOn(Element({"Control size"})), Contains("150%"));
    Touch({"On-screen controls", "Switch"});
    EXPECT_FALSE(Element({"Lever"}).IsActiveInHierarchy());

    Touch({"SettingsSheet", "Footer"});
    EXPECT_TRUE(IsOpen("SettingsSheet")) << "a touch between the controls does nothing";
    Touch({"Close"});
    EXPECT_FALSE(player.IsInputLocked());

    // The settings button must outlive the controls that were just switched off, or a player with
    // only a finger could not bring them back.
    Touch({"SafeArea", "Settings"});
    EXPECT_TRUE(IsOpen("SettingsSheet")) << "there is a way back to the on-screen controls";
    Touch({"SettingsSheet"}, {0.02f, 0.5f});
    EXPECT_FALSE(IsOpen("SettingsSheet"));
}

TEST_F(ScreensTest, TheCockpitViewSwitchShowsTheViewThatTheCameraKeyChose) {
    const struct {
        CameraMode view;
        bool lit;
    } views[] = {{CameraMode::Cockpit, true}, {CameraMode::Orbit, false}, {CameraMode::Chase, false}};
    for (const auto& [view, lit] : views) {
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view));
        Tap(Key::C);
        ASSERT_EQ(sample.cameras->CurrentMode(), view);
        Tap(Key::Escape);
        ASSERT_TRUE(IsOpen("SettingsSheet"));
        EXPECT_EQ(Element({"Cockpit view", "Switch", "Image"}).IsActiveInHierarchy(), lit);
        Touch({"Close"});
    }

    // A fourth press brings the cockpit view round again, so the switch is lit, and touching it
    // has to lead to the chase view and not to the next one in the cycle.
    Tap(Key::C);
    Touch({"SafeArea", "Settings"});
    Touch({"Cockpit view", "Switch"});
    EXPECT_EQ(sample.cameras->CurrentMode(), CameraMode::Chase) << "the lit switch turns the cockpit view off";
}

TEST_F(ScreensTest, TheControlSizeSliderAnswersOverAllOfItsThumbAtEitherEnd) {
    // Trail is a std::initializer_list, which does not own its names. Declared like this, the
    // array behind it lives as long as the variable; copied from a temporary list it would be left
    // dangling.
    const Trail slider{"Control size", "Slider"};
    Touch({"SafeArea", "Settings"});

    const struct {
        float share;
        const char* reads;
    } ends[] = {{0.01f, "50%"}, {0.99f, "150%"}};
    for (const auto& [end, reads] : ends) {
        for (const float across : {0.1f, 0.5f, 0.9f}) {
            SCOPED_TRACE(testing::Message() << reads << ", " << across << " across the thumb");
            Touch(slider, {end, 0.5f});
            ASSERT_THAT(TextsOn(Element({"Control size"})), Contains(reads));

            const Rect at = BoundsOf(Element({"Control size", "Thumb"}));
            // Without lifting, finger 0 takes the thumb at this spot and drags to the centre of
            // the slider. Were that part of the thumb deaf, the text would stay at the end's value
            // and not reach 100%.
            Finger(at.Min() + Vec2(across, 0.5f) * at.Size());
            Finger(PointOn(slider));
            Finger(PointOn(slider), false);
            EXPECT_THAT(TextsOn(Element({"Control size"})), Contains("100%"));
        }
    }
}

TEST_F(ScreensTest, AMouseThatStandsInForAFingerIsNeverCaptured) {
    Mouse& mouse = devices.Add<Mouse>();
    const auto click = [&](Vec2 pixel) { ClickWith(mouse, *this, pixel); };
    Touch({"SafeArea", "Settings"});
    Touch({"On-screen controls", "Switch"});
    Touch({"Close"});
    for (const Vec2 pixel : {PointOn({"SafeArea"}), PointOn({"SafeArea", "Help"})}) {
        click(pixel);
        EXPECT_FALSE(screen.IsCursorLocked());
    }
    EXPECT_TRUE(IsOpen("CheatSheet"));
}

TEST(SheetTest, ClosingASheetWithAJumpAndAClickInOneInstantLeavesTheAircraftWhereItStands) {
    const struct {
        const char* where;
        Vec2 share;  ///< of the screen, for a click beside the sheet
    } clicks[] = {{"on Fly", Vec2(-1.0f)}, {"beside the sheet", {0.03f, 0.5f}}};
    for (const auto& [where, share] : clicks) {
        SCOPED_TRACE(where);
        SampleWorld sample({}, Visit::First);
        Mouse& mouse = sample.devices.Add<Mouse>();
        const Vec2 screen = sample.world.Service<Screen>().Size();
        const Vec2 pixel = share.x < 0.0f ? BoundsOf(sample.Element({"CheatSheet", "Fly"})).Center() : share * screen;
        const Vec3 standing = SampleWorld::SkidsOf(sample.player);

        // The jump is the way from the middle of the screen to the click: at 1280 wide and a share
        // of 0.03 that is about -602 in x. Taken as flight input it would tilt the aircraft, so it
        // must have no effect.
        MouseState jump{.position = pixel, .delta = pixel - 0.5f * screen};
        jump.buttons.Set(MouseButton::Left, true);
        mouse.Queue(jump);
        mouse.Queue({.position = pixel});
        sample.RunFor(3.0);

        ASSERT_FALSE(sample.Element({"CheatSheet", "Card"}).IsActiveInHierarchy());
        EXPECT_LT(glm::distance(SampleWorld::SkidsOf(sample.player), standing), 0.1f);
    }
}

TEST_F(ScreensTest, TheCheatSheetShowsTheKeysThatAreBound) {
    using enum Key;
    const std::map<std::string, Key> keys{
        {"W", W}, {"S", S},       {"A", A},         {"D", D},         {"E", E},          {"C", C},       {"R", R},
        {"H", H}, {"↑", UpArrow}, {"↓", DownArrow}, {"←", LeftArrow}, {"→", RightArrow}, {"Esc", Escape}};
    std::size_t shown = 0;
    for (const SceneObject* row : Element({"CheatSheet", "Card"}).Children()) {
        for (const SceneObject* cap : row->Children()) {
            if (cap->Name() != "Key") continue;
            const std::string& printed = cap->Find<Label>()->Text();
            // The new state holds just this key, which releases the one before. A cap that the
            // table does not know makes at() throw.
            keyboard.Queue({keys.at(printed)});
            Step();

            bool answered = false;
            for (const char* map : {"Flight", "Camera", "Demo"}) {
                if (const Ref<Action> action = input.ActionsAsset()->FindAction(map, row->Name()))
                    answered = action->IsHeld();
            }
            EXPECT_TRUE(answered) << printed << " for " << row->Name();
            ++shown;
        }
    }
    // Together with the throw above, and with no cap printed twice, the count makes sure that none
    // of the 13 keys is left off the sheet.
    EXPECT_EQ(shown, keys.size());
}

TEST(CheatSheetTest, GreetsANewcomerAndClosesInEveryWayThatItNames) {
    const std::map<std::string, std::function<void(TouchWorld&)>> ways{
        {"its button", [](TouchWorld& it) { it.Touch({"Fly"}); }},
        {"the sheet", [](TouchWorld& it) { it.Touch({"Advice"}); }},
        {"the backdrop, over the lever", [](TouchWorld& it) { it.Touch({"Lever"}); }},
        {"Esc", [](TouchWorld& it) { it.Tap(Key::Escape); }},
        {"Start",
         [](TouchWorld& it) {
             // Start is queued once and not released, so the checks that follow also have to hold
             // with the button still down.
             it.devices.Add<Gamepad>().Queue({.buttons = {GamepadButton::Start}});
             it.Step();
         }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        TouchWorld first(Visit::First);
        EXPECT_TRUE(first.IsOpen("CheatSheet"));
        EXPECT_TRUE(first.player.IsInputLocked());

        close(first);
        EXPECT_FALSE(first.IsOpen("CheatSheet"));
        // Escape opens the settings when no sheet is up, so the same press must not both close
        // this one and open the other.
        EXPECT_FALSE(first.IsOpen("SettingsSheet"));
        first.Hold({Key::W}, 3.0);
        EXPECT_GT(first.player.AltitudeAGL(), 5.0f);

        first.Touch({"Help"});
        EXPECT_TRUE(first.IsOpen("CheatSheet"));
    }
}

TEST(SampleStartTest, RaisesNoWarningInTheFramesBeforeTheFirstPhysicsStep) {
    // SampleWorld would run two steps before the test could look, so the scene is built in a bare
    // TestWorld, whose first frame here has no length at all.
    TestWorld test;
    const SceneObject& lamp = *BuildSampleScene(test.scene, {}).screens->FindDescendant("Lamp");
    for (int frame = 0; frame < 10; ++frame) {
        test.Frames(1, frame == 0 ? 0.0 : 1.0 / 60.0);
        EXPECT_FALSE(lamp.IsActive()) << "frame " << frame;
    }
}

TEST(SampleWithoutTouchTest, ShowsNeitherTheControlsNorTheirSettings) {
    SampleWorld desk;
    desk.Tap(Key::Escape);
    // Shows that the panel did open, so the control size below is absent from it and not merely
    // hidden along with a closed panel.
    EXPECT_TRUE(desk.Element({"Metric units"}).IsActiveInHierarchy());
    EXPECT_FALSE(desk.Element({"Control size"}).IsActiveInHierarchy());
    EXPECT_FALSE(desk.Element({"Lever"}).IsActiveInHierarchy());
}

/// On a desk the mouse flies the aircraft, and its cursor is captured, until a panel or the settings free it.
TEST(PanelIconsTest, GiveWayToTheKeyWhileTheCursorIsCapturedAndOpenTheirPanelsOnceItIsFree) {
    SampleWorld desk;
    Mouse& mouse = desk.devices.Add<Mouse>();
    Screen& screen = desk.world.Service<Screen>();
    desk.Step(2);
    ASSERT_TRUE(screen.IsCursorLocked());

    const SceneObject& safeArea = desk.Element({"SafeArea"});
    const auto buttons = [&] {
        std::vector<std::string> names;
        safeArea.ForEachInTree<Button>(Include::ActiveOnly,
                                       [&](const Button& it) { names.push_back(it.Object().Name()); });
        return names;
    };
    const auto keys = [&] {
        std::vector<std::string> caps;
        safeArea.ForEachInTree<Label>(Include::ActiveOnly, [&](const Label& it) {
            if (it.Object().Name() == "Key") caps.push_back(it.Text());
        });
        return caps;
    };
    const auto click = [&](const char* name) { ClickWith(mouse, desk, BoundsOf(desk.Element({name})).Center()); };
    const auto isOpen = [&](const char* sheet) { return desk.Element({sheet, "Card"}).IsActiveInHierarchy(); };

    EXPECT_THAT(buttons(), testing::IsEmpty()) << "no click reaches a captured cursor";
    const std::vector<std::string> printed = keys();
    ASSERT_EQ(printed.size(), 1u);
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(640, 360)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // The last size stays set, so the clicks further down happen on a 640x360 screen, at
        // positions looked up afresh for each one.
        screen.SetSize(size.x, size.y);
        desk.Step();
        const Rect hint = BoundsOf(desk.Element({"SafeArea", "SettingsKey"}));
        EXPECT_TRUE(Holds({0.0f, 0.0f, float(size.x), float(size.y)}, hint));
        safeArea.ForEachInTree<UI::ZAVT_HUDWidget>(Include::ActiveOnly, [&](const auto& widget) {
            EXPECT_FALSE(Meet(hint, BoundsOf(widget.Object()))) << widget.Object().Name();
        });
    }

    const std::map<std::string, Key> keyNamed{{"Esc", Key::Escape}};
    // Presses the key that the hint prints rather than a fixed one; a text other than Esc throws
    // here.
    desk.Tap(keyNamed.at(printed[0]));
    ASSERT_TRUE(isOpen("SettingsSheet")) << "the key on the screen opens the settings";
    // Switches capturing off while the open panel has the cursor free; otherwise closing the panel
    // would capture it again.
    click("Capture mouse");
    desk.Tap(Key::Escape);
    ASSERT_FALSE(isOpen("SettingsSheet"));
    EXPECT_FALSE(screen.IsCursorLocked());

    EXPECT_THAT(buttons(), testing::UnorderedElementsAre("Settings", "Help"));
    EXPECT_THAT(keys(), testing::IsEmpty());
    click("Help");
    EXPECT_TRUE(isOpen("CheatSheet"));
    click("Fly");
    click("Settings");
    EXPECT_TRUE(isOpen("SettingsSheet"));
}

}  // namespace

}  // namespace GravenfoldGames::ZAVT::Sample
