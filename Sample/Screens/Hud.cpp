/*
 * Hangs the flight instruments from the top left corner, the system cards from the top right, and
 * the compass, warning lamp and notice board in the middle. A shelf for each corner hands out
 * places, so the order of the calls fixes the order of the cards. All of them are children of one
 * HUD object, which also carries the manager.
 */
#include "Sample/Screens/Hud.h"

#include "Sample/Screens/Instruments.h"
#include "Sample/Screens/NoticeBoard.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

/// Deals out places along the top, from one corner inward.
class Shelf {
public:
    Shelf(Vec2 topCorner, float cardHeight) : corner(topCorner), height(cardHeight) {}

    // The factor is 1 for a left corner, where corner.x is 0, and -1 for a right one, so offsets
    // run toward the middle. Taken starts at the margin: after a first card of 76, the second
    // begins at margin + 76 + gap. Nothing stops a row that grows too wide.
    Place Next(float width) {
        const float inward = 1.0f - 2.0f * corner.x;
        const float from = std::exchange(taken, taken + width + Theme::Gap);
        return At(corner, {inward * from, -Theme::Margin}, {width, height});
    }

private:
    Vec2 corner;
    float height;
    float taken = Theme::Margin;
};

/// Where the low-rotor lamp lights, which has nothing to say at the same time: a wreck's engine is stopped.
void AddNoticeBoard(SceneObject& hud) {
    SceneObject& board = AddElement(hud, "Notice", At(Align::Top, {0.0f, -96.0f}, {420.0f, 54.0f}));
    SceneObject& card = AddElement(board, "Card", Filling());
    card.Add<Image>(Rounded(Theme::Glass, Theme::Corner));
    Image& rim = card.Add<Image>(Outline(Theme::Accent, 1.5f, Theme::Corner));
    board.Add<NoticeBoard>({.card = card,
                            .rim = rim,
                            .title = AddLabel(card, At(Align::Top, {0.0f, -9.0f}), Bold("", Theme::BodySize)),
                            .line = AddLabel(card, At(Align::Bottom, {0.0f, 9.0f}), Plain("", Theme::SmallSize)),
                            .wreckColor = Theme::Alarm,
                            .noticeColor = Theme::Accent});
}

}  // namespace

UI::ZAVT_HUDManager& BuildHud(SceneObject& safeArea, std::shared_ptr<UI::ZAVT_UIConfig> config) {
    SceneObject& hud = AddElement(safeArea, "HUD", Filling());

    Shelf left(Align::TopLeft, FlightCardHeight);
    AddAirspeed(hud, left.Next(76.0f));
    AddHorizon(hud, left.Next(160.0f));
    AddAltimeter(hud, left.Next(80.0f));
    AddVerticalSpeed(hud, left.Next(68.0f));

    AddCompass(hud, At(Align::Top, {0.0f, -Theme::Margin}, {296.0f, 72.0f}));
    AddWarning(hud, At(Align::Top, {0.0f, -96.0f}, {184.0f, 36.0f}));
    AddNoticeBoard(hud);

    constexpr float SystemCardWidth = 96.0f;
    Shelf right(Align::TopRight, SystemCardHeight);
    // The first in the list lies in the corner and the last nearest the middle.
    for (const auto add : {AddEngineState, AddTorque, AddRotorRpm, AddInputs}) add(hud, right.Next(SystemCardWidth));

    return hud.Add<UI::ZAVT_HUDManager>({.config = std::move(config)});
}

}  // namespace GravenfoldGames::ZAVT::Sample
