/*
 * Builds the settings card under a canvas and returns the component that runs it. One copy of the
 * caller's `panel` passes by reference through the section builders, which lay out the rows and
 * write each control into its field. Once the fields are filled, it is moved into the component.
 * Whatever reads a control from `panel` therefore has to come after the section that makes it and
 * before the move.
 */
#include "Sample/Screens/SettingsSheet.h"

#include "Platform/Media/QualityLevels.h"
#include "Sample/Screens/PanelParts.h"
#include "Sample/Screens/ShowTheViewInUse.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

using Wiring = Demo::ZAVT_SettingsPanel::Settings;

constexpr float ColumnWidth = 408.0f;
constexpr float Gutter = 48.0f;
constexpr float RowHeight = 68.0f;
constexpr float HeadingHeight = 28.0f;
constexpr float FullWidth = 2.0f * ColumnWidth + Gutter;
// The 3.0f is the number of rows that both upper sections pass to AddSection, so a fourth row
// there must change it too. The sum comes to 28 + 204 + 16 = 248 below the header.
constexpr float TouchSectionTop = PanelHeaderHeight + HeadingHeight + 3.0f * RowHeight + 16.0f;
constexpr Vec2 CardSize{FullWidth + 2.0f * PanelPadding, TouchSectionTop + HeadingHeight + RowHeight + 92.0f};

/// A setting's name with a line of small print, which explains it or shows its value.
struct Row {
    SceneObject& object;
    Label& detail;
};

/// Answers with the room below the heading.
SceneObject& AddSection(SceneObject& card, const std::string& heading, Vec2 fromTopLeft, float width, int rows) {
    // The section is only the rows' area: it starts HeadingHeight below the given point, and its
    // heading stands above its top edge. Offsets count upward, so distances from the top are
    // negated.
    const Vec2 corner(PanelPadding + fromTopLeft.x, -fromTopLeft.y - HeadingHeight);
    SceneObject& section =
        AddElement(card, heading, At(Align::TopLeft, corner, {width, static_cast<float>(rows) * RowHeight}));
    AddLabel(section, At(Align::TopLeft, {0.0f, HeadingHeight - 4.0f}), Heading(heading));
    AddImage(section, Band(-1.0f, 1.0f), {.color = Theme::Track});
    return section;
}

Row AddRow(SceneObject& section, int line, const std::string& name, std::string detail = "",
           Vec2 corner = Align::TopLeft) {
    SceneObject& row =
        AddElement(section, name, At(corner, {0.0f, static_cast<float>(-line) * RowHeight}, {ColumnWidth, RowHeight}));
    AddLabel(row, At(Align::Left, {0.0f, 10.0f}), Plain(name, Theme::BodySize));
    return {row, AddLabel(row, At(Align::Left, {0.0f, -12.0f}),
                          Plain(std::move(detail), Theme::SmallSize, Theme::QuietText))};
}

/// Far enough from the row's end for the thumb to stay within it.
Place SliderPlace() {
    return At(Align::Right, {-11.0f, 0.0f}, {190.0f, RowHeight});
}

void AddFlyingSection(SceneObject& card, Wiring& panel) {
    SceneObject& section = AddSection(card, "FLYING", {0.0f, PanelHeaderHeight}, ColumnWidth, 3);
    panel.invertPitchToggle = AddSwitch(AddRow(section, 0, "Invert pitch", "Push forward to raise the nose").object);
    panel.lockCursorToggle =
        AddSwitch(AddRow(section, 1, "Capture mouse", "Keep it in the window while flying").object);

    const Row sensitivity = AddRow(section, 2, "Mouse sensitivity");
    panel.cyclicSensitivitySlider =
        AddSlider(sensitivity.object, SliderPlace(), {.minimum = 0.5f, .maximum = 2.0f, .value = 1.0f});
    panel.cyclicSensitivityValueLabel = sensitivity.detail;
}

void AddQualityControls(const Row& row, Wiring& panel) {
    constexpr float ButtonSize = 44.0f;
    constexpr float Clearance = 20.0f;
    constexpr float Width = 120.0f;

    // Worked out from the right edge inward: the plus button takes 44 units and a gap 20, so the
    // slider runs from -184 to -64, and another gap puts the minus button's right edge at -204.
    const float sliderEnd = -ButtonSize - Clearance;
    panel.qualityLabel = row.detail;
    panel.qualityDecButton = AddTextButton(
        row.object, At(Align::Right, {sliderEnd - Width - Clearance, 0.0f}, Vec2(ButtonSize)), "−", Theme::TitleSize);
    panel.qualityIncButton = AddTextButton(row.object, At(Align::Right, {}, Vec2(ButtonSize)), "+", Theme::TitleSize);

    const Place place = At(Align::Right, {sliderEnd, 0.0f}, {Width, RowHeight});
    panel.qualitySlider = AddSlider(row.object, place);
    for (int level = 0; level < QualityLevels::Count; ++level) {
        // Spreads the dots from end to end of the slider: a Count of 3 would put them at -60, 0
        // and 60. Count must be above one, or this divides by zero, and without the cast the
        // division would drop its fraction.
        const float x = Width * (static_cast<float>(level) / (QualityLevels::Count - 1) - 0.5f);
        panel.qualityDots.emplace_back(
            AddImage(panel.qualitySlider->Object(), Centered(Vec2(6.0f), {x, -20.0f}), Rounded(Theme::Track)));
    }
}

void AddViewSection(SceneObject& card, Wiring& panel) {
    SceneObject& section = AddSection(card, "VIEW", {ColumnWidth + Gutter, PanelHeaderHeight}, ColumnWidth, 3);
    panel.cockpitViewToggle = AddSwitch(AddRow(section, 0, "Cockpit view", "Fly from the pilot's seat").object);
    panel.metricUnitsToggle =
        AddSwitch(AddRow(section, 1, "Metric units", "km/h and metres, not knots and feet").object);
    AddQualityControls(AddRow(section, 2, "Graphics quality"), panel);
}

void AddTouchSection(SceneObject& card, Wiring& panel) {
    SceneObject& section = AddSection(card, "TOUCH", {0.0f, TouchSectionTop}, FullWidth, 1);
    AddLabel(section, At(Align::Left, {}),
             Plain("No touchscreen was found. Start with --touch to try the on-screen controls with the mouse.",
                   Theme::SmallSize, Theme::QuietText));

    // Where the panel shows these, they cover that note.
    SceneObject& rows = AddElement(section, "Rows", Filling());
    rows.Add<Image>({.color = Theme::Panel});
    // The panel gets the whole element, background included, so that hiding it takes away both
    // rows and uncovers the note.
    panel.mobileControlsRow = rows;
    panel.mobileControlsToggle =
        AddSwitch(AddRow(rows, 0, "On-screen controls", "Lever, pedals, stick and buttons").object);

    const Row size = AddRow(rows, 0, "Control size", "", Align::TopRight);
    panel.controlScaleSlider = AddSlider(size.object, SliderPlace());
    panel.controlScaleValueLabel = size.detail;
}

}  // namespace

Demo::ZAVT_SettingsPanel& BuildSettingsSheet(SceneObject& canvas, Wiring panel) {
    SceneObject& sheet = AddElement(canvas, "SettingsSheet", Filling());
    const PanelFrame frame = AddPanelFrame(sheet, "Settings", CardSize, ClickOnCard::StopsThere);
    panel.panelRoot = frame.root;

    AddFlyingSection(frame.card, panel);
    AddViewSection(frame.card, panel);
    AddTouchSection(frame.card, panel);
    panel.controlsButton = AddTextButton(frame.footer, At(Align::Left, {}, FooterButtonSize), "Show controls");
    panel.closeButton = AddTextButton(frame.footer, At(Align::Right, {}, FooterButtonSize), "Close");
    // Needs the switch that AddViewSection made, so it cannot come earlier. It goes on the root,
    // not the sheet, because it acts on being enabled.
    frame.root.Add<ShowTheViewInUse>({.cameras = panel.cameraManager, .cockpitView = panel.cockpitViewToggle});

    // The component sits on the sheet, above the root that it is given as panelRoot, so hiding
    // that root leaves the component itself active.
    auto& settingsPanel = sheet.Add<Demo::ZAVT_SettingsPanel>(std::move(panel));
    frame.backdrop.OnClick.Subscribe(settingsPanel, &Demo::ZAVT_SettingsPanel::Close);
    return settingsPanel;
}

}  // namespace GravenfoldGames::ZAVT::Sample
