/*
 * Drives each HUD instrument with dictated hub values and compares the texts, tints, fills and
 * positions that it writes. A test mounts a widget, which also binds it, then changes telemetry,
 * drive, rotor or command values through references into the hub and runs a frame before it looks.
 * Engine state is the exception: it is raised as an event and shows without a frame. The later
 * tests mount all ten instruments together, to count allocations and to take away elements or
 * widgets while values go on changing.
 */
#include "Runtime/UI/Widgets/ZAVT_AirspeedWidget.h"
#include "Runtime/UI/Widgets/ZAVT_AltimeterWidget.h"
#include "Runtime/UI/Widgets/ZAVT_ArtificialHorizonWidget.h"
#include "Runtime/UI/Widgets/ZAVT_CompassWidget.h"
#include "Runtime/UI/Widgets/ZAVT_EngineStateWidget.h"
#include "Runtime/UI/Widgets/ZAVT_InputVisualizerWidget.h"
#include "Runtime/UI/Widgets/ZAVT_RotorRpmWidget.h"
#include "Runtime/UI/Widgets/ZAVT_TorqueWidget.h"
#include "Runtime/UI/Widgets/ZAVT_VerticalSpeedWidget.h"
#include "Runtime/UI/Widgets/ZAVT_WarningWidget.h"
#include "Tests/Runtime/UI/HudTest.h"

namespace GravenfoldGames::ZAVT::UI {
namespace {

using enum ZAVT_UnitSystem;

// The bands that the gauges and the vertical speed are expected to show. Scribble is in no table
// of expected colours, so finding it again proves that nothing was written over it.
constexpr Color Green{0.247f, 0.823f, 0.494f}, Amber{1.0f, 0.76f, 0.302f}, Red{1.0f, 0.353f, 0.302f};
constexpr Color Grey{0.604f, 0.639f, 0.678f}, Scribble{0.0f, 0.0f, 1.0f};

class WidgetTest : public HudTest {
protected:
    // The direction of the element's own right side, which tells an arrow turned by half a circle,
    // (-1, 0), from one as authored, (1, 0).
    static Vec2 RightOf(const Component& element) { return element.Object().LocalTransform().Right(); }

    // The decltype yields a reference, so writing here changes the hub itself. This and the two
    // references below stay with the first aircraft, even after a test gives the HUD another
    // target.
    decltype(Dictate::Telemetry(heli)) telemetry = Dictate::Telemetry(heli);
    float& rotorShare = Dictate::Rotors(heli).rpmNormalized;
    float& torque = Dictate::Drive(heli).torquePercent;

    Label& digits = NewLabel();
    Label& unit = NewLabel();
    Image& image = NewImage();
    // The position is deliberately not zero: a widget that moves its tape along one axis must keep
    // the 7 or the 9 of the other.
    LayoutRect& tape = AddRect(root, {.position = {7, 9}});
};

TEST_F(WidgetTest, AirspeedShowsEitherUnitAndRaisesItsTape) {
    Mount<ZAVT_AirspeedWidget>({.digits = digits, .unitLabel = unit, .tape = tape});
    const struct {
        ZAVT_UnitSystem units;
        float speed;
        const char* shown;
        // The tape stands 2 units up for each unit of speed, taken before rounding: 10 m/s is
        // 19.43844 kts, hence 38.87688. Halves in the digits round to the even number, so 4.5 km/h
        // shows 4 and 13.5 shows 14. A unit system outside the enumeration reads as metric.
        float tapeY;
    } cases[] = {
        {Aviation, 10, "19 kts", 38.87688f},
        {Metric, 10, "36 km/h", 72},
        {ZAVT_UnitSystem(2), 1.25f, "4 km/h", 9},
        {Metric, 3.75f, "14 km/h", 27},
    };
    for (const auto& [units, speed, shown, tapeY] : cases) {
        hud.SetUnits(units);
        telemetry.airspeed = speed;
        Frames(1);
        EXPECT_EQ(digits.Text() + " " + unit.Text(), shown);
        EXPECT_THAT(tape.AnchoredPosition(), IsNear(Vec2(7, tapeY)));
    }
}

TEST_F(WidgetTest, AltimeterShowsBothHeightsAndLowersItsTape) {
    Label& msl = NewLabel();
    auto& widget =
        Mount<ZAVT_AltimeterWidget>({.aglDigits = digits, .mslDigits = msl, .unitLabel = unit, .tape = tape});
    const struct {
        ZAVT_UnitSystem units;
        float agl, msl;
        bool tracksMsl;
        const char* shown;
        // The tape goes down 2 units for each unit of the height it tracks: 100 m MSL is 328.084
        // ft, hence -656.168, while 12.5 m AGL gives -25. A height below zero raises it, as -2.5 m
        // gives 5.
        float tapeY;
    } cases[] = {
        {Aviation, 1000, 100, true, "3281 328 ft", -656.168f},
        {Metric, 12.5f, 13.5f, false, "12 14 m", -25},
        {Metric, 0.4f, -2.5f, true, "0 -2 m", 5},
    };
    for (const auto& row : cases) {
        hud.SetUnits(row.units);
        // Changed after mounting, because the widget must heed the setting in its next frame
        // without being bound again.
        Insider::SettingsOf(widget).tapeTracksMSL = row.tracksMsl;
        telemetry.altitudeAGL = row.agl;
        telemetry.altitudeMSL = row.msl;
        Frames(1);
        EXPECT_EQ(digits.Text() + " " + msl.Text() + " " + unit.Text(), row.shown);
        EXPECT_THAT(tape.AnchoredPosition(), IsNear(Vec2(7, row.tapeY), 1e-3f));
    }
}

TEST_F(WidgetTest, HorizonMovesAgainstTheAircraft) {
    Mount<ZAVT_ArtificialHorizonWidget>({.horizonCard = tape});
    telemetry.pitchAngle = 60;
    telemetry.rollAngle = 30;
    Frames(1);
    // The card moves 4 units per degree, so 60 degrees would give -240, but it stops at -200. The
    // -10 degrees further down lie within the limit and give 40.
    EXPECT_EQ(tape.AnchoredPosition(), Vec2(7, -200));
    EXPECT_THAT(PlacementOf(tape.Object()).toScreen.xAxis, IsNear(Vec2(0.8660254f, 0.5f)));

    telemetry.pitchAngle = -10;
    Frames(1);
    EXPECT_EQ(tape.AnchoredPosition(), Vec2(7, 40));
}

TEST_F(WidgetTest, CompassWrapsItsDigitsAtNorthAndItsStripAtSouth) {
    Mount<ZAVT_CompassWidget>({.tape = tape, .digits = digits});
    const struct {
        float heading;
        const char* shown;
        // The strip moves -3 units per degree of heading, counted from -180 to 180: 181 becomes
        // -179 and gives 537. The digits round first and wrap afterwards, so 359.6 becomes 360 and
        // shows 000.
        float tapeX;
    } cases[] = {
        {359.6f, "000", 1.2f}, {1.5f, "002", -4.5f}, {0.5f, "000", -1.5f}, {90, "090", -270},
        {179, "179", -537},    {181, "181", 537},    {270, "270", 270},
    };
    for (const auto& [heading, shown, tapeX] : cases) {
        telemetry.heading = heading;
        Frames(1);
        EXPECT_EQ(digits.Text(), shown);
        EXPECT_THAT(tape.AnchoredPosition(), IsNear(Vec2(tapeX, 9), 1e-3f)) << heading;
    }
}

TEST_F(WidgetTest, VerticalSpeedWithAnArrowShowsSizeAndTrendApart) {
    Mount<ZAVT_VerticalSpeedWidget>({.digits = digits, .unitLabel = unit, .arrowIcon = image});
    const struct {
        float rate;
        const char* shown;
        bool arrow;
        // The order of the rows matters. A rate too small for the arrow hides it and leaves it
        // turned as the row before left it: 0.1 keeps the -1 of the descent, and -0.15 keeps the 1
        // of the climb.
        float arrowSense;
        Color color;
    } cases[] = {
        {-3, "591 fpm", true, -1, Amber},
        {0.1f, "20 fpm", false, -1, Grey},
        {1, "197 fpm", true, 1, Green},
        {-0.15f, "30 fpm", false, 1, Grey},
    };
    for (const auto& [rate, shown, arrow, arrowSense, color] : cases) {
        SCOPED_TRACE(shown);
        telemetry.verticalSpeed = rate;
        Frames(1);
        EXPECT_EQ(digits.Text() + " " + unit.Text(), shown);
        EXPECT_EQ(image.IsEnabled(), arrow);
        EXPECT_THAT(RightOf(image), IsNear(Vec2(arrowSense, 0)));
        EXPECT_EQ(digits.Tint(), color);
        EXPECT_EQ(image.Tint(), color);
    }
}

TEST_F(WidgetTest, VerticalSpeedQuantisesItsNumberAndEasesItsBarsFromTheValueAtBinding) {
    Image& descent = NewImage();
    // Set before mounting, so that the bar starts from this value: 2.6 of 10 m/s fills 0.26 in the
    // first step instead of easing up from zero. In feet per minute it is about 512, shown to the
    // nearest ten.
    telemetry.verticalSpeed = 2.6f;
    Mount<ZAVT_VerticalSpeedWidget>(
        {.climbFill = image, .descentFill = descent, .digits = digits, .displayQuantize = 10});
    Step();
    EXPECT_EQ(digits.Text(), "510");
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.26f);
    EXPECT_EQ(descent.FillAmount(), 0.0f);

    hud.SetUnits(Metric);
    telemetry.verticalSpeed = -25;
    Step(5);
    // -25 lies halfway between two tens and goes to the even multiple, -20.
    EXPECT_EQ(digits.Text(), "-20");
    EXPECT_EQ(image.FillAmount(), 0.0f);
    // One signed value feeds both bars and moves at 4 per second. Five steps of 0.02 s take it
    // down by 0.4 from 0.26 to -0.14, which empties the climb bar and fills the descent bar by
    // 0.14.
    EXPECT_NEAR(descent.FillAmount(), 4 * 0.1f - 0.26f, 1e-5f);
}

TEST_F(WidgetTest, EngineStateFollowsItsOwnAircraftEvenWhileHidden) {
    using enum ZAVT_EngineState;
    Image& ring = NewImage();
    // Raised before the widget exists, so the widget has to read the current state when it is
    // bound, not wait for the next event.
    Dictate::SetEngineState(heli, Running);
    Mount<ZAVT_EngineStateWidget>({.lamp = image, .label = digits, .spoolRing = ring});
    EXPECT_EQ(digits.Text(), "RUN");

    // No frame runs in the loop below, so every change there must arrive through the event
    // although the widget is hidden.
    hud.SetVisibleGroups(ZAVT_HUDVisibilityGroup::None);
    const struct {
        ZAVT_EngineState state;
        const char* word;
        Color color;
    } cases[] = {
        {Shutdown, "STOP", {1.0f, 0.55f, 0.1f}},
        {ZAVT_EngineState(7), "OFF", {0.5f, 0.5f, 0.5f}},
        {Running, "RUN", {0.25f, 0.85f, 0.3f}},
        {Starting, "START", {1.0f, 0.75f, 0.1f}},
    };
    for (const auto& [state, word, color] : cases) {
        Dictate::SetEngineState(heli, state);
        EXPECT_EQ(digits.Text(), word);
        EXPECT_EQ(digits.Tint(), color);
        EXPECT_EQ(image.Tint(), color);
        EXPECT_EQ(ring.Object().IsActive(), state == Starting);
    }

    hud.SetVisibleGroups(ZAVT_HUDVisibilityGroup::All);
    Dictate::Drive(heli).rpm01Command = 0.4f;
    Frames(1);
    EXPECT_EQ(ring.FillAmount(), 0.4f);

    hud.SetTarget(NewHub());
    // The first aircraft no longer has a say: the label keeps the state of the new target.
    Dictate::SetEngineState(heli, Running);
    EXPECT_EQ(digits.Text(), "OFF");
}

struct GaugeCase {
    float value;
    const char* shown;
    Color color;
    float fill;
};

TEST_F(WidgetTest, RotorGaugeJudgesItsBandsStrictly) {
    // A smoothing speed of 0 turns easing off, so that each row shows its full value after one
    // frame.
    Mount<ZAVT_RotorRpmWidget>({.gaugeFill = image, .digits = digits, .displaySmoothSpeed = 0});
    // Green needs more than 95 and red less than 92, so both limits themselves are amber. The
    // gauge is full at 120, yet a share of 1.2 is held at 100 in the digits and in the fill.
    const GaugeCase cases[] = {
        {0.95f, "95", Amber, 95 / 120.0f}, {0.91f, "91", Red, 91 / 120.0f},    {0.92f, "92", Amber, 92 / 120.0f},
        {0.96f, "96", Green, 0.8f},        {0.925f, "92", Amber, 92.5f / 120}, {1.2f, "100", Green, 100 / 120.0f},
    };
    for (const auto& [share, shown, color, fill] : cases) {
        rotorShare = share;
        Frames(1);
        EXPECT_EQ(digits.Text(), shown);
        EXPECT_EQ(image.Tint(), color) << share;
        EXPECT_FLOAT_EQ(image.FillAmount(), fill);
    }
}

TEST_F(WidgetTest, TorqueGaugeEasesItsFillButNeitherItsNumberNorItsBand) {
    torque = 90;
    Mount<ZAVT_TorqueWidget>({.gaugeFill = image, .digits = digits, .fillAtZero = 0.1f, .fillAtFull = 0.7f});
    // The fill moves 3 % in each frame of 0.02 s, and each percent is 0.005 of the image.
    const GaugeCase cases[] = {
        {90, "90", Green, 0.55f},
        {90.5f, "90", Amber, 0.5525f},
        {100, "100", Amber, 0.5675f},
        {101, "101", Red, 0.5825f},
    };
    for (const auto& [percent, shown, color, fill] : cases) {
        torque = percent;
        Step();
        EXPECT_EQ(digits.Text(), shown);
        EXPECT_EQ(image.Tint(), color) << percent;
        EXPECT_FLOAT_EQ(image.FillAmount(), fill);
    }
}

TEST_F(WidgetTest, WritesTextsAndColoursOnlyWhenWhatTheyShowChanges) {
    Mount<ZAVT_VerticalSpeedWidget>({.digits = digits, .unitLabel = unit});
    auto& gauge = Mount<ZAVT_TorqueWidget>({.gaugeFill = image, .colorByValue = false});
    Frames(1);
    EXPECT_EQ(image.Tint(), Color{});
    Insider::SettingsOf(gauge).colorByValue = true;
    Frames(1);
    EXPECT_EQ(image.Tint(), Green);

    digits.SetText("scribble");
    digits.SetTint(Scribble);
    image.SetTint(Scribble);
    // The rate is zero, which reads 0 in either unit, so only the unit label has a reason to be
    // written.
    hud.SetUnits(Metric);
    Frames(1);
    EXPECT_EQ(digits.Text() + " " + unit.Text(), "scribble m/s");
    EXPECT_EQ(digits.Tint(), Scribble);
    EXPECT_EQ(image.Tint(), Scribble);
}

TEST_F(WidgetTest, WarningBlinksOnlyWhileTheEngineRunsAndTheRotorIsSlow) {
    SceneObject& lamp = image.Object();
    Mount<ZAVT_WarningWidget>({.lowRpmLamp = lamp});
    const auto watch = [&](int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1, 0.045);
            seen += lamp.IsActive() ? '*' : '.';
        }
        return seen;
    };
    rotorShare = 0.79f;
    EXPECT_EQ(watch(6), "******") << "the lamp is left as it was authored";
    Dictate::SetEngineState(heli, ZAVT_EngineState::Running);
    // Each phase spans four frames of 0.045 s and begins with the lamp lit.
    EXPECT_EQ(watch(11), "****....***");
    rotorShare = 0.8f;
    EXPECT_EQ(watch(1), ".");
    rotorShare = 0.79f;
    // Four lit frames show that the blinking starts afresh. Had the old rhythm gone on, the lamp
    // would have turned dark among them.
    EXPECT_EQ(watch(4), "****");
    hud.SetTarget(NewHub());
    EXPECT_FALSE(lamp.IsActive());
}

TEST_F(WidgetTest, InputVisualiserShowsClampedCommandsAndEasesBetweenThem) {
    Image &rightBar = NewImage(), &leftBar = NewImage();
    LayoutRect& area = AddRect(root, {.size = {200, 100}});
    auto& commands = Dictate::Commands(heli);
    commands = {.collective = 1.5f, .pedal = -0.5f, .cyclic = {1, 0}};
    auto& widget = Mount<ZAVT_InputVisualizerWidget>({.cyclicDot = tape,
                                                      .cyclicArea = area,
                                                      .collectiveFill = image,
                                                      .pedalFillRight = rightBar,
                                                      .pedalFillLeft = leftBar});
    const auto bars = [&] { return Vec3(image.FillAmount(), leftBar.FillAmount(), rightBar.FillAmount()); };
    Step();
    // The dot travels nine tenths of half the area: 90 of 100 across and 45 of 50 upwards.
    EXPECT_THAT(tape.AnchoredPosition(), IsNear(Vec2(90, 0)));
    EXPECT_THAT(bars(), IsNear(Vec3(1, 0.5f, 0)));

    // Inversion applies to the eased value, so the dot jumps from 90 to -90 at once, while the
    // upward command is still on its way.
    Insider::SettingsOf(widget).invertCyclicX = true;
    commands = {.collective = -1, .pedal = 1, .cyclic = {1, 1}};
    Step(3);  // 0.72 of the way from the centre to a stop
    EXPECT_THAT(tape.AnchoredPosition(), IsNear(Vec2(-90, 45 * 0.72f)));
    // The pedal moves 0.72 from -0.5 to 0.22 and so changes bars. The collective bar falls by
    // 0.36, from 1 to 0.64.
    EXPECT_THAT(bars(), IsNear(Vec3(0.64f, 0, 0.22f)));
}

/// All ten instruments at once, with every element wired to something.
class FullHudTest : public WidgetTest {
protected:
    FullHudTest() {
        Mount<ZAVT_AirspeedWidget>({.digits = digits, .unitLabel = NewLabel(), .tape = tape});
        Mount<ZAVT_AltimeterWidget>(
            {.aglDigits = NewLabel(), .mslDigits = NewLabel(), .unitLabel = unit, .tape = tape});
        Mount<ZAVT_ArtificialHorizonWidget>({.horizonCard = tape});
        Mount<ZAVT_CompassWidget>({.tape = tape, .digits = NewLabel()});
        Mount<ZAVT_VerticalSpeedWidget>({.climbFill = image,
                                         .descentFill = image,
                                         .digits = NewLabel(),
                                         .unitLabel = NewLabel(),
                                         .arrowIcon = NewImage()});
        Mount<ZAVT_EngineStateWidget>({.lamp = image, .label = NewLabel(), .spoolRing = NewImage()});
        Mount<ZAVT_RotorRpmWidget>({.gaugeFill = image, .digits = NewLabel()});
        Mount<ZAVT_TorqueWidget>({.gaugeFill = image, .digits = NewLabel()});
        Mount<ZAVT_WarningWidget>({.lowRpmLamp = NewImage().Object()});
        Mount<ZAVT_InputVisualizerWidget>({.cyclicDot = tape,
                                           .cyclicArea = AddRect(root),
                                           .collectiveFill = image,
                                           .pedalFillRight = image,
                                           .pedalFillLeft = image});
        // Run here so that the work of the first frames is over before a test starts to count
        // allocations.
        Frames(2);
    }

    /// Frames in each of which every number changes.
    void FlyWildly() {
        for (int frame = 1; frame <= 100; ++frame) {
            const float n = static_cast<float>(frame);
            telemetry.airspeed = telemetry.heading = telemetry.rollAngle = torque = n;
            telemetry.altitudeAGL = telemetry.altitudeMSL = n * 1000;
            telemetry.verticalSpeed = 50 - n;
            rotorShare = n / 100;
            hud.SetUnits(frame % 2 ? Aviation : Metric);
            Dictate::SetEngineState(heli, ZAVT_EngineState(frame % 4));
            Frames(1);
        }
    }
};

TEST_F(FullHudTest, AllocatesNothingWhileItsNumbersChange) {
    EXPECT_EQ(AllocationsDuring([&] { FlyWildly(); }), 0u);
    // The last of the 100 frames is metric with an airspeed of 100 m/s, which is 360 km/h. This
    // proves that the widgets were at work while allocations were counted.
    EXPECT_EQ(digits.Text(), "360");
}

TEST_F(FullHudTest, GoesOnWithoutItsElements) {
    for (SceneObject* child : root.Children()) {
        // Only the objects without a widget go, so the widgets stay bound with their elements
        // gone. The elements held by the fixture must not be used after this.
        if (!child->Find<ZAVT_HUDWidget>()) child->Destroy();
    }
    FlyWildly();
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(FullHudTest, LetsGoOfWidgetsThatAreDestroyedWhileBound) {
    root.ForEachInTree<ZAVT_HUDWidget>(Include::Inactive, [](ZAVT_HUDWidget& widget) { widget.Object().Destroy(); });
    Frames(1);
    const Color lastLamp = image.Tint();

    // Values, engine events, visibility and target all change now, and each could reach a widget
    // that is still registered. The lamp's tint and the 0 from the constructor's frames must
    // remain.
    FlyWildly();
    hud.SetVisibleGroups(ZAVT_HUDVisibilityGroup::None);
    hud.SetTarget(NewHub());
    EXPECT_EQ(image.Tint(), lastLamp);
    EXPECT_EQ(digits.Text(), "0");
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::UI
