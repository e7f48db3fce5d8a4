/*
 * Builds the HUD's cards for rotor speed, torque, engine state and control inputs, and the low-rpm
 * warning, which stands without a card. Each public function creates the object, lays out its
 * images and labels, and hands references to the changing ones to a widget in its settings.
 * Nothing here runs per frame: the gauges start empty and are left to their widgets. The local
 * helpers answer with the part that a caller may still need, while tracks and captions are added
 * and not kept.
 */
#include "Sample/Screens/Instruments.h"

#include "Runtime/UI/Widgets/ZAVT_EngineStateWidget.h"
#include "Runtime/UI/Widgets/ZAVT_InputVisualizerWidget.h"
#include "Runtime/UI/Widgets/ZAVT_RotorRpmWidget.h"
#include "Runtime/UI/Widgets/ZAVT_TorqueWidget.h"
#include "Runtime/UI/Widgets/ZAVT_WarningWidget.h"
#include "Sample/Screens/Wrecked.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using Group = UI::ZAVT_HUDVisibilityGroup;

constexpr float DialSweep = 0.75f;  ///< of a turn, open at the bottom
constexpr float BarWidth = 6.0f;

// The face hangs 26 below the card's top and is 70 high, so in a card of SystemCardHeight it ends
// at 96 of 104. AddRotorRpm uses the place twice, to lay one face exactly over another.
const Place FacePlace = At(Align::Top, {0.0f, -CaptionHeight - 2.0f}, Vec2(70.0f));

/// The square below a card's title.
SceneObject& AddFace(SceneObject& card, std::string title) {
    AddLabel(AddElement(card, "Header", Band(0.0f, CaptionHeight)), Filling(), Caption(std::move(title)));
    return AddElement(card, "Face", FacePlace);
}

// The sweep is a fraction of a turn, but startDeg is in degrees. The outline of a round image
// gives the ring, and the fill uncovers only that fraction of it.
Image& AddArc(SceneObject& face, Color color, float sweep, float startDeg) {
    return AddImage(face, Filling(),
                    {.color = color,
                     .cornerRadius = Image::Round,
                     .outlineWidth = BarWidth,
                     .fill = ImageFill::Clockwise,
                     .fillAmount = sweep,
                     .fillStartDeg = startDeg});
}

// Gives 225 for a sweep of 0.75: the arc runs 270 degrees clockwise from there to 135, which
// leaves a gap of 90 degrees centred on 180.
constexpr float DialStartDeg = -180.0f * DialSweep + 360.0f;

/// An empty dial. Answers with its reading, which shows 0.
Label& AddDialFace(SceneObject& face) {
    AddArc(face, Theme::Track, DialSweep, DialStartDeg);
    AddLabel(face, At(Align::Bottom, {}), Caption("%"));
    return AddLabel(face, Filling(), Bold("0", Theme::ReadoutSize));
}

/// Answers with its face.
template <class Widget>
SceneObject& AddPercentDial(SceneObject& card, std::string title) {
    SceneObject& face = AddFace(card, std::move(title));
    Label& digits = AddDialFace(face);
    // The moving arc starts at the same angle as the track. Its full scale is DialSweep and not 1,
    // so that 100 percent ends where the track ends.
    card.Add<Widget>({.group = Group::Engine,
                      .gaugeFill = AddArc(face, Theme::Text, 0.0f, DialStartDeg),
                      .digits = digits,
                      .fillAtFull = DialSweep,
                      .displayMax = 100.0f});
    return face;
}

Image& AddBar(SceneObject& face, const Place& place, ImageFill fill) {
    AddImage(face, place, {.color = Theme::Track});
    return AddImage(face, place, {.color = Theme::Accent, .fill = fill, .fillAmount = 0.0f});
}

}  // namespace

void AddRotorRpm(SceneObject& hud, const Place& place) {
    SceneObject& card = AddCard(hud, "RotorRpm", place);
    SceneObject& live = AddPercentDial<UI::ZAVT_RotorRpmWidget>(card, "ROTOR");

    // A wreck's rotors stand still, but the speed that a rotor last gave stays with the aircraft when it stops turning.
    SceneObject& still = AddElement(card, "Stopped", FacePlace);
    // The reading is deliberately not passed to a widget, so this face stays at 0 whatever the
    // live one shows.
    AddDialFace(still);
    still.SetActive(false);
    card.Add<WreckFace>({.live = live, .wrecked = still});
}

void AddTorque(SceneObject& hud, const Place& place) {
    AddPercentDial<UI::ZAVT_TorqueWidget>(AddCard(hud, "Torque", place), "TORQUE");
}

void AddEngineState(SceneObject& hud, const Place& place) {
    SceneObject& card = AddCard(hud, "EngineState", place);
    SceneObject& face = AddFace(card, "ENGINE");
    // The ring is closed here, so track and spoolRing both start at 0 degrees and a full turn is
    // 1, unlike the dials.
    AddArc(face, Theme::Track, 1.0f, 0.0f);
    card.Add<UI::ZAVT_EngineStateWidget>(
        {.group = Group::Engine,
         .lamp = AddIcon(face, Centered(Vec2(20.0f), {0.0f, 11.0f}), Theme::Art::Engine, Theme::Text),
         .label = AddLabel(face, Centered({}, {0.0f, -9.0f}), Bold("", Theme::CaptionSize)),
         .spoolRing = AddArc(face, Theme::Accent, 0.0f, 0.0f),
         .offColor = Theme::QuietText,
         .startingColor = Theme::Accent,
         .runningColor = UI::ZAVT_RotorRpmWidget::Settings{}.normalColor});
}

void AddInputs(SceneObject& hud, const Place& place) {
    constexpr float Side = 58.0f;
    // Each pedal bar is 29 long, half the cyclic square. In a face 70 wide they cover 41 to 70 and
    // 12 to 41, and fill away from their meeting point at 41, which is also the middle of the
    // square.
    constexpr Vec2 PedalSize{0.5f * Side, BarWidth};

    SceneObject& card = AddCard(hud, "Inputs", place);
    SceneObject& face = AddFace(card, "INPUT");
    SceneObject& area = AddElement(face, "Cyclic", At(Align::TopRight, {}, Vec2(Side)));
    area.Add<Image>(Outline(Theme::Rim, 1.0f, 4.0f));
    AddImage(area, Centered({Side, 1.0f}), {.color = Theme::Track});
    AddImage(area, Centered({1.0f, Side}), {.color = Theme::Track});
    card.Add<UI::ZAVT_InputVisualizerWidget>(
        {.group = Group::Flight,
         .cyclicDot = RectOf(AddImage(area, Centered(Vec2(10.0f)), Rounded(Theme::Accent))),
         .cyclicArea = RectOf(area),
         .cyclicTravel = 0.8f,
         .collectiveFill = AddBar(face, At(Align::TopLeft, {}, {BarWidth, Side}), ImageFill::FromBottom),
         .pedalFillRight = AddBar(face, At(Align::BottomRight, {}, PedalSize), ImageFill::FromLeft),
         .pedalFillLeft = AddBar(face, At(Align::BottomRight, {-PedalSize.x, 0.0f}, PedalSize), ImageFill::FromRight)});
}

void AddWarning(SceneObject& hud, const Place& place) {
    SceneObject& instrument = AddElement(hud, "Warning", place);
    // The lamp is a child of its own, so that hiding it leaves the object with the widget active.
    SceneObject& lamp = AddElement(instrument, "Lamp", Filling());
    lamp.Add<Image>(Rounded(Theme::Alarm, Theme::Corner));
    lamp.Add<Label>(Bold("LOW ROTOR RPM", Theme::BodySize));
    lamp.SetActive(false);

    // The rotor reads zero until the first physics step, so the widget sits out the first few frames. It is then given
    // only one frame's time for each tick, which the rate of blinking makes up for.
    constexpr int Divisor = 4;
    instrument.Add<UI::ZAVT_WarningWidget>(
        {.group = Group::Warnings, .updateDivisor = Divisor, .lowRpmLamp = lamp, .blinkHz = 5.0f * Divisor});
}

}  // namespace GravenfoldGames::ZAVT::Sample
