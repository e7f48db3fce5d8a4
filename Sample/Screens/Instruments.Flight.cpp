/*
 * Builds the airspeed, altitude, horizon, climb and compass instruments out of plain elements, and
 * gives each a widget that holds the parts it is to drive. Airspeed and altimeter share a vertical
 * tape that runs behind a readout, while the compass has a horizontal one. The marks of a tape
 * belong to a TapeScale, and the widget is given the tape's rectangle and a scale in units per
 * reading. That scale has to agree with the spacing of the marks, or the numbers would drift away
 * from the readout.
 */
#include "Sample/Screens/Instruments.h"

#include "Runtime/UI/Widgets/ZAVT_AirspeedWidget.h"
#include "Runtime/UI/Widgets/ZAVT_AltimeterWidget.h"
#include "Runtime/UI/Widgets/ZAVT_ArtificialHorizonWidget.h"
#include "Runtime/UI/Widgets/ZAVT_CompassWidget.h"
#include "Runtime/UI/Widgets/ZAVT_VerticalSpeedWidget.h"
#include "Sample/Screens/TapeScale.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using Group = UI::ZAVT_HUDVisibilityGroup;

constexpr float TextInset = 7.0f;
constexpr float ReadoutHeight = 30.0f;
constexpr float MarkSpacing = 28.0f;  ///< between the numbers of a tape
constexpr float LineWidth = 1.5f;

/// Names the instrument, and answers with the label for its unit.
Label& AddHeader(SceneObject& card, std::string name) {
    // The unit's label starts empty, and the caller passes it on to its widget.
    SceneObject& header = AddElement(card, "Header", Band(0.0f, CaptionHeight, TextInset));
    AddLabel(header, At(Align::Left, {}), Caption(std::move(name)));
    return AddLabel(header, At(Align::Right, {}), Caption(""));
}

/// The box across the middle of a card, level with the aircraft on the horizon.
Label& AddReadout(SceneObject& card, float typeSize) {
    // Centred by FlightCardHeight rather than by the card's real height, so the card must be
    // exactly that high, as the HUD's left shelf makes it.
    const Place across = Band(0.5f * (FlightCardHeight - ReadoutHeight), ReadoutHeight, 3.0f);
    SceneObject& box = AddElement(card, "Readout", across);
    box.Add<Image>(Rounded(Theme::Well, 5.0f));
    box.Add<Image>(Outline(Theme::Rim, 1.0f, 5.0f));
    return AddLabel(box, At(Align::Right, {-TextInset, 0.0f}), Bold("0", typeSize));
}

/// A scale that runs behind the readout, with its ticks along one `side` of the card.
LayoutRect& AddTape(SceneObject& card, Vec2 side, float footerHeight, TapeScale::Settings scale) {
    constexpr int MarkCount = 7;
    constexpr float HalfNumber = 5.0f;  // of its height
    // Half the readout's 30 units and half a number's 10 make 20, the distance from the middle at
    // which a number just clears the box. The furthest is likewise where a number just touches the
    // header.
    scale.nearest = 0.5f * ReadoutHeight + HalfNumber;
    scale.furthest = 0.5f * FlightCardHeight - CaptionHeight - HalfNumber;

    const float height = FlightCardHeight - CaptionHeight - footerHeight;
    SceneObject& window = AddElement(card, "Window", Clipping(Band(CaptionHeight, height)));
    // The window is not centred on the card, as header and footer may differ in height. This band
    // of no height lies half a card below the card's top, so the tape's zero is level with the
    // readout.
    SceneObject& middle = AddElement(window, "Middle", Band(0.5f * FlightCardHeight - CaptionHeight, 0.0f));
    SceneObject& tape = AddElement(middle, "Tape", Filling());

    // For a tape on the right side.x is 1, so inward is -1 and the numbers stand 18 units left of
    // the edge, 6 clear of the 12-unit ticks. On the left the sign turns round.
    const Vec2 inward(1.0f - 2.0f * side.x, 0.0f);
    for (int i = 0; i < MarkCount; ++i) {
        SceneObject& mark = AddElement(tape, "Mark", Filling());
        AddImage(mark, At(side, {}, {12.0f, LineWidth}), {.color = Theme::Marking});
        // The minor tick lies half a pitch from its mark, 14 units for a pitch of 28, and travels
        // with it.
        AddImage(mark, At(side, 0.5f * scale.pitch, {7.0f, LineWidth}), {.color = Theme::Rim});
        // All marks are made at the same spot and without text. Placing and numbering them is left
        // to the TapeScale, which therefore gets the rectangle and the label of each.
        scale.marks.push_back({RectOf(mark), AddLabel(mark, At(side, 18.0f * inward), Plain("", Theme::SmallSize))});
    }
    tape.Add<TapeScale>(std::move(scale));
    return RectOf(tape);
}

// Leaves out 0, where the horizon line is drawn. At 3 units per degree, the bar for 10 lies 30
// units above the centre, 44 wide and numbered at both ends; the one for 5 lies at 15, 18 wide and
// bare. Bars below the horizon show their degrees without a minus sign.
void AddPitchLadder(SceneObject& card, float unitsPerDegree) {
    for (int degrees = -30; degrees <= 30; degrees += 5) {
        if (degrees == 0) continue;

        const float y = static_cast<float>(degrees) * unitsPerDegree;
        const bool numbered = degrees % 10 == 0;
        AddImage(card, Centered({numbered ? 44.0f : 18.0f, LineWidth}, {0.0f, y}), {.color = Theme::Marking});
        if (!numbered) continue;
        for (const float x : {-36.0f, 36.0f}) {
            AddLabel(card, Centered({}, {x, y}), Plain(std::to_string(std::abs(degrees)), Theme::CaptionSize));
        }
    }
}

/// One half of the climb indicator: a bar that grows away from the readout, `sense` 1 being up.
Image& AddRateBar(SceneObject& card, float sense, Color color) {
    constexpr float Length = 44.0f;
    // The centre lies 37 units and a gap from the card's middle, so the bar's near end is one gap
    // clear of the readout. The dim track and the coloured fill share this place, the fill on top
    // and empty at first.
    const Place place = Centered({10.0f, Length}, {0.0f, sense * (0.5f * (ReadoutHeight + Length) + Theme::Gap)});
    AddImage(card, place, Rounded(Theme::Track, 2.0f));
    const ImageFill fill = sense > 0.0f ? ImageFill::FromBottom : ImageFill::FromTop;
    return AddImage(card, place, {.color = color, .cornerRadius = 2.0f, .fill = fill, .fillAmount = 0.0f});
}

LayoutRect& AddCompassTape(SceneObject& window, float unitsPerDegree) {
    constexpr int MarkCount = 7;
    constexpr int Step = 30;
    constexpr float HalfNumber = 12.0f;  // of its width

    SceneObject& tape = AddElement(window, "Tape", Filling());
    // Marks stand 30 degrees apart, which at 2 units per degree is 60 units. The furthest distance
    // is read from the window's actual bounds, so the window must already hang in a parent of the
    // right size when this runs.
    TapeScale::Settings scale{.step = Step,
                              .pitch = {Step * unitsPerDegree, 0.0f},
                              .isCompass = true,
                              .furthest = 0.5f * RectOf(window).Bounds().width - HalfNumber};
    for (int i = 0; i < MarkCount; ++i) {
        SceneObject& mark = AddElement(tape, "Mark", Filling());
        AddImage(mark, At(Align::Bottom, {}, {LineWidth, 10.0f}), {.color = Theme::Marking});
        // A third of the pitch is 10 degrees, so with one minor tick on each side of every mark
        // the strip has a tick each 10 degrees.
        for (const float third : {-1.0f, 1.0f}) {
            AddImage(mark, At(Align::Bottom, third * scale.pitch / 3.0f, {LineWidth, 6.0f}), {.color = Theme::Rim});
        }
        scale.marks.push_back({RectOf(mark), AddLabel(mark, Centered({}, {0.0f, 4.0f}), Plain("", Theme::SmallSize))});
    }
    tape.Add<TapeScale>(std::move(scale));
    return RectOf(tape);
}

}  // namespace

void AddAirspeed(SceneObject& hud, const Place& place) {
    constexpr int Step = 10;
    // There is no footer here, so the tape's window merely stops short of the card's rounded
    // corners. The tape is made before the readout, which has to lie over it.
    SceneObject& card = AddCard(hud, "Airspeed", place);
    // As on the altimeter beside it, the higher numbers stand above and come down to meet a rising reading. The
    // widget raises its tape for a positive scale, so this one is negative.
    LayoutRect& tape = AddTape(card, Align::Right, Theme::Corner, {.step = Step, .pitch = {0.0f, MarkSpacing}});
    // At -2.8 units for each unit of speed, a reading 10 higher moves the tape by 28, exactly one
    // mark. Change the step or the spacing only through the constants, which feed both.
    card.Add<UI::ZAVT_AirspeedWidget>({.group = Group::Flight,
                                       .digits = AddReadout(card, Theme::ReadoutSize),
                                       .unitLabel = AddHeader(card, "SPD"),
                                       .tape = tape,
                                       .tapePixelsPerUnit = -MarkSpacing / Step});
}

void AddAltimeter(SceneObject& hud, const Place& place) {
    constexpr int Step = 20;
    SceneObject& card = AddCard(hud, "Altimeter", place);
    // The window ends one caption height above the card's bottom, just where the footer begins.
    // The scale is 28 / 20 = 1.4, with the opposite sign to the airspeed's although both tapes
    // move the same way, so neither sign can be copied to the other.
    LayoutRect& tape = AddTape(card, Align::Left, CaptionHeight, {.step = Step, .pitch = {0.0f, MarkSpacing}});
    SceneObject& footer = AddElement(card, "Footer", Band(FlightCardHeight - CaptionHeight, CaptionHeight, TextInset));
    AddLabel(footer, At(Align::Left, {}), Caption("MSL"));
    card.Add<UI::ZAVT_AltimeterWidget>(
        {.group = Group::Flight,
         .aglDigits = AddReadout(card, Theme::ReadoutSize),
         .mslDigits = AddLabel(footer, At(Align::Right, {}), Plain("0", Theme::CaptionSize)),
         .unitLabel = AddHeader(card, "AGL"),
         .tape = tape,
         .tapePixelsPerUnit = MarkSpacing / Step});
}

void AddHorizon(SceneObject& hud, const Place& place) {
    constexpr float UnitsPerDegree = 3.0f;
    constexpr float Travel = 45.0f * UnitsPerDegree;
    // Travel is 45 * 3 = 135 units, the most the card may shift. To it comes 0.71 of the height,
    // just over the distance from the centre to the corner of a square that high, so that no edge
    // of the earth shows when the card is both shifted and turned.
    constexpr float Reach = Travel + 0.71f * FlightCardHeight;  // to the window's corners, at any attitude
    constexpr float Bezel = 3.5f;

    SceneObject& instrument = AddElement(hud, "Horizon", place);
    // Inset by 2.5 units, so the 3.5-unit bezel overlaps the window by 1 and leaves no seam.
    SceneObject& window = AddElement(instrument, "Window", Clipping(Filling(Bezel - 1.0f)));
    window.Add<Image>({.color = Theme::Sky});

    // Has no size, so its children are placed from the one point about which the card turns.
    SceneObject& card = AddElement(window, "Card", Centered({}));
    // Hangs down from the card's centre, its upper edge being the horizon. The sky is the window's
    // own background and needs no moving part.
    AddImage(card, At(Align::Top, {}, {2.0f * Reach, Reach}), {.color = Theme::Earth});
    AddImage(card, Centered({2.0f * Reach, LineWidth}), {.color = Theme::Text});
    AddPitchLadder(card, UnitsPerDegree);

    // Added to the instrument and not to the card, so it stays still while the horizon moves
    // behind it.
    AddIcon(instrument, Centered({112.0f, 24.0f}), Theme::Art::Aircraft, Theme::Accent);
    AddImage(instrument, Filling(), Outline(Theme::Panel, Bezel, Theme::Corner));  // hides the window's square corners
    instrument.Add<UI::ZAVT_ArtificialHorizonWidget>({.group = Group::Flight,
                                                      .horizonCard = RectOf(card),
                                                      .pixelsPerPitchDegree = UnitsPerDegree,
                                                      .maxPitchOffset = Travel});
}

void AddVerticalSpeed(SceneObject& hud, const Place& place) {
    SceneObject& card = AddCard(hud, "VerticalSpeed", place);
    // Made before the bars, because they take their colours from the widget's own defaults.
    UI::ZAVT_VerticalSpeedWidget::Settings widget{.group = Group::Flight, .levelColor = Theme::Text};
    widget.climbFill = AddRateBar(card, 1.0f, widget.climbColor);
    widget.descentFill = AddRateBar(card, -1.0f, widget.descentColor);
    widget.digits = AddReadout(card, Theme::SmallSize);
    widget.unitLabel = AddHeader(card, "V/S");
    // Puts the arrow's centre 13 units from the card's left edge: for a width of 68, that is 21
    // left of the middle. It reads the width from the place, which must therefore be pinned with a
    // real size and not stretched like a band.
    const Place beforeDigits = Centered(Vec2(10.0f), {13.0f - 0.5f * place.size.x, 0.0f});
    widget.arrowIcon = AddIcon(card, beforeDigits, Theme::Art::Pointer, Theme::Text);
    card.Add<UI::ZAVT_VerticalSpeedWidget>(widget);
}

void AddCompass(SceneObject& hud, const Place& place) {
    constexpr float UnitsPerDegree = 2.0f;
    constexpr float StripHeight = 36.0f;

    SceneObject& instrument = AddElement(hud, "Compass", place);
    SceneObject& strip = AddCard(instrument, "Strip", Band(0.0f, StripHeight));
    SceneObject& window = AddElement(strip, "Window", Clipping(Band(0.0f, StripHeight, Theme::Corner)));
    SceneObject& readout = AddCard(instrument, "Readout", At(Align::Bottom, {}, {60.0f, ReadoutHeight}));
    // Reaches 6 units below the strip. Of the instrument's 72 units the strip takes 36 and the
    // readout 30, so the pointer's foot just meets the top of the readout.
    AddIcon(strip, At(Align::Bottom, {0.0f, -6.0f}, Vec2(14.0f)), Theme::Art::Pointer, Theme::Accent);
    // A full turn is 720 units, from the same constant that spaces the marks.
    instrument.Add<UI::ZAVT_CompassWidget>({.group = Group::Navigation,
                                            .tape = AddCompassTape(window, UnitsPerDegree),
                                            .digits = AddLabel(readout, Filling(), Bold("000", Theme::ReadoutSize)),
                                            .pixelsPer360 = 360.0f * UnitsPerDegree});
}

}  // namespace GravenfoldGames::ZAVT::Sample
