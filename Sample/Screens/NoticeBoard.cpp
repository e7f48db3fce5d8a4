/*
 * Chooses one notice per frame and writes it to the card. OnAfterFrame first catches up with a
 * change of aircraft, then runs the put-back countdown, and then returns at the first case that
 * applies. PutBack comes from the followed aircraft's event and only records the zone's type and
 * restarts the countdown; the text follows in OnAfterFrame. Every outcome goes through Show, which
 * touches the labels only when the words change.
 */
#include "Sample/Screens/NoticeBoard.h"

#include <fmt/format.h>

#include "Platform/Base/Clock.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/UI/ZAVT_UnitConvert.h"
#include "Sample/Screens/Wrecked.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using ZoneType = ZAVT_BoundaryZone::ZoneType;

/// How far a point lies from a zone's box, and how much of that is height. 0 inside it.
std::pair<float, float> DistanceTo(const ZAVT_BoundaryZone& zone, const Vec3& point) {
    const BoxCollider* box = zone.Object().Find<BoxCollider>();
    // An infinite distance never wins the search in EdgeWarning, so a zone without a box is passed
    // over.
    if (!box) return {std::numeric_limits<float>::infinity(), 0.0f};

    const Transform frame = zone.Object().WorldTransform();
    const Vec3 local = frame.InverseTransformPoint(point);
    // Clamping happens in the zone's own space, where the box is aligned to the axes, and the gap
    // is measured back in the world, so a turned or scaled zone still gives world distances. For a
    // box from -5 to 5, a local x of 30 clamps to 5.
    const Vec3 nearest = glm::clamp(local, box->Center() - 0.5f * box->Size(), box->Center() + 0.5f * box->Size());
    const Vec3 gap = frame.TransformPoint(nearest) - point;
    return {glm::length(gap), std::abs(gap.y)};
}

}  // namespace

void NoticeBoard::OnFirstFrame() {
    // The zones are gathered once, inactive ones included; one created later gives no warning.
    for (const Ref<ZAVT_BoundaryZone>& zone : GetScene().FindAll<ZAVT_BoundaryZone>(Include::Inactive)) {
        if (zone->Type() == ZoneType::OutOfBounds) edges.push_back(zone);
    }
    Show(std::nullopt);
}

void NoticeBoard::OnAfterFrame() {
    const Ref<ZAVT_Helicopter> target = hud ? hud->Target() : Ref<ZAVT_Helicopter>();
    // This comes before the countdown is read, because Follow clears it: a notice about the
    // previous aircraft must not pass to the next.
    if (target != followed) Follow(target);
    putBackFor = std::max(putBackFor - Time().FrameTime(), 0.0f);

    if (!target) return Show(std::nullopt);
    // A target can only have come from a HUD, so hud is set from here on.
    if (ShowsAWreck(*hud))
        return Show(Notice{"CRASHED", "Press R, Select or Restart to fly again", settings.wreckColor});
    if (putBackBy && putBackFor > 0.0f) {
        const bool water = *putBackBy == ZoneType::Water;
        return Show(Notice{water ? "DITCHED IN THE LAKE" : "LEFT THE FLYING AREA", "Put back on the pad",
                           settings.noticeColor});
    }
    Show(EdgeWarning(*target));
}

void NoticeBoard::Follow(const Ref<ZAVT_Helicopter>& target) {
    if (followed) followed->OnBoundaryEnter.Unsubscribe(*this);
    followed = target;
    putBackFor = 0.0f;
    if (followed) followed->OnBoundaryEnter.Subscribe(*this, &NoticeBoard::PutBack);
}

void NoticeBoard::PutBack(ZAVT_BoundaryZone& zone) {
    putBackBy = zone.Type();
    putBackFor = settings.putBackSeconds;
}

std::optional<NoticeBoard::Notice> NoticeBoard::EdgeWarning(const ZAVT_Helicopter& aircraft) {
    // Without its body there is no telling where the aircraft is.
    if (!aircraft.RigidBody()) return std::nullopt;

    float nearest = std::numeric_limits<float>::infinity();
    bool above = false;
    for (const Ref<ZAVT_BoundaryZone>& edge : edges) {
        if (!edge) continue;
        const auto [distance, height] = DistanceTo(*edge, aircraft.RigidBody()->Position());
        if (distance < nearest) {
            nearest = distance;
            // Compares the height with half the distance: at 100 away, a height of 60 means the
            // ceiling and 40 the edge.
            above = height > 0.5f * distance;
        }
    }
    // With no usable zone the distance is still infinite, and this returns as well.
    if (nearest > settings.edgeWarningDistance) return std::nullopt;

    // Rounded to tens, so that the text changes only every so often.
    const UI::ZAVT_UnitSystem units = hud->Units();
    const int tens = RoundHalfToEven(0.1f * UI::ZAVT_UnitConvert::Altitude(nearest, units));
    // The single bar makes both calls run. With a short-circuiting or, a new distance would leave
    // edgeUnits behind, and the line would be built again next frame. A converted distance of 137
    // gives 14 tens and reads 140.
    if (edgeDistance.ChangeTo(tens) | edgeUnits.ChangeTo(units)) {
        edgeLine =
            fmt::format("{} {} further and you are put back", 10 * tens, UI::ZAVT_UnitConvert::AltitudeLabel(units));
    }
    // Notice holds only views, so the text must live in the member edgeLine; a local string would
    // be gone on return.
    return Notice{above ? "CEILING AHEAD" : "EDGE OF THE FLYING AREA", edgeLine, settings.noticeColor};
}

void NoticeBoard::Show(const std::optional<Notice>& notice) {
    const bool visible = notice.has_value();
    if (settings.card && settings.card->IsActive() != visible) settings.card->SetActive(visible);
    if (!notice) return shown.reset();
    // The colour is not compared, so a notice that differs only in colour would keep the old tint.
    if (shown && shown->first == notice->title && shown->second == notice->line) return;

    shown.emplace(notice->title, notice->line);
    if (settings.title) {
        settings.title->SetText(notice->title);
        settings.title->SetTint(notice->color);
    }
    if (settings.line) settings.line->SetText(notice->line);
    if (settings.rim) settings.rim->SetTint(notice->color);
}

}  // namespace GravenfoldGames::ZAVT::Sample
