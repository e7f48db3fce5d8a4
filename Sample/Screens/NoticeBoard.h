#pragma once

#include <string>

#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Runtime/Core/ZAVT_BoundaryZone.h"
#include "Runtime/UI/Widgets/ZAVT_Readout.h"
#include "Runtime/UI/ZAVT_HUDManager.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Tells the pilot of the aircraft that the HUD shows what the instruments cannot: how to start again after a crash,
/// why a boundary zone has just put the aircraft back, and that the edge of the flying area is near. One notice shows
/// at a time, in that order of weight.
class NoticeBoard final : public Component {
public:
    struct Settings {
        Ref<SceneObject> card{};  ///< shown only while there is something to say
        Ref<Image> rim{};         ///< in the colour of the notice
        Ref<Label> title{};
        Ref<Label> line{};
        float putBackSeconds = 5.0f;         ///< s that the notice of a zone that put the aircraft back stays
        float edgeWarningDistance = 200.0f;  ///< m from the edge of the flying area
        Color wreckColor{};
        Color noticeColor{};
    };

    explicit NoticeBoard(Settings authored) : settings(std::move(authored)) {}

private:
    struct Notice {
        std::string_view title;
        std::string_view line;
        Color color;
    };

    void OnCreate() override { hud = Object().FindInAncestors<UI::ZAVT_HUDManager>(); }
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    void Follow(const Ref<ZAVT_Helicopter>& target);
    void PutBack(ZAVT_BoundaryZone& zone);
    std::optional<Notice> EdgeWarning(const ZAVT_Helicopter& aircraft);
    void Show(const std::optional<Notice>& notice);

    Settings settings;
    Ref<UI::ZAVT_HUDManager> hud;
    Ref<ZAVT_Helicopter> followed;
    std::vector<Ref<ZAVT_BoundaryZone>> edges;  ///< of the flying area

    std::optional<ZAVT_BoundaryZone::ZoneType> putBackBy;
    float putBackFor = 0.0f;                                   ///< s
    std::optional<std::pair<std::string, std::string>> shown;  ///< title and line
    UI::ZAVT_LastShown<int> edgeDistance;  ///< in tens of the HUD's unit of height, with the unit below
    UI::ZAVT_LastShown<UI::ZAVT_UnitSystem> edgeUnits;
    std::string edgeLine;
};

}  // namespace GravenfoldGames::ZAVT::Sample
