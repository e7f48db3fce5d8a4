/*
 * Lays out the help sheet that tells how each action is worked by keyboard and mouse, gamepad and
 * touch. One list of entries feeds both public functions: the sheet draws a table row from each
 * entry, and KeysOf looks up the key names in the same list, so the two cannot disagree. Rows are
 * stacked by a running height, and cells are set at fixed column offsets shared by the headings
 * and the rows. The finished frame and its buttons are then handed to the controls panel.
 */
#include "Sample/Screens/CheatSheet.h"

#include <vector>

#include "Sample/InputActions.h"
#include "Sample/Screens/PanelParts.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

constexpr Vec2 CardSize{928.0f, 648.0f};
constexpr float AdviceHeight = 92.0f;
// The table starts 12 units below the advice box. With its headings and ten entries it takes 11
// rows of 34, or 374 units, so another entry needs 34 more units of the card's height.
constexpr float TableTop = PanelHeaderHeight + AdviceHeight + 12.0f;
constexpr float RowHeight = 34.0f;
constexpr float IconSize = 24.0f;

/// Where the columns begin.
constexpr float PurposeX = 16.0f, KeyboardX = 250.0f, GamepadX = 498.0f, TouchX = 730.0f;

/// How one action is worked on each kind of device.
struct Entry {
    // Both the name of the row's object and the key by which KeysOf finds the entry, so a change
    // here must be matched by its callers.
    const char* action;
    const char* purpose;
    std::vector<std::string> keys{};
    const char* mouse = "";
    std::string_view gamepad{};  ///< in words, or the path of a face button
    const char* touch = "–";
    const char* touchArt = nullptr;
};

// Builds a new list at each call, so a caller may move parts out of it.
std::vector<Entry> Entries() {
    using namespace Theme;
    return {
        {"Collective", "Climb and descend", {"W", "S"}, "", "Left stick ↑ ↓", "LIFT lever"},
        {"Pedals", "Turn left and right", {"A", "D"}, "", "Left stick ← →", "TURN slider"},
        {"Cyclic", "Lean to move", {"↑", "↓", "←", "→"}, "or mouse", "Right stick", "LEAN stick"},
        {"EngineToggle", "Engine on and off", {"E"}, "", GamepadButtons::Engine, "Engine", Art::Engine},
        {"CameraSwitch", "Next camera", {"C"}, "", GamepadButtons::Camera, "Camera", Art::Camera},
        {"FreeLook", "Look around", {}, "Right button + mouse", "Left bumper + right stick"},
        {"Zoom", "Zoom", {}, "Wheel", "D-pad ↑ ↓"},
        {"RestartDemo", "Restart on the pad", {"R"}, "", "Select", "Restart", Art::Restart},
        {"ToggleHUD", "Hide the instruments", {"H"}, "", GamepadButtons::Hud},
        {"OpenSettings", "Settings", {"Esc"}, "", "Start", "Settings", Art::Settings},
    };
}

void AddCell(SceneObject& row, float x, std::string_view text) {
    AddLabel(row, At(Align::Left, {x, 0.0f}), Plain(std::string(text), Theme::SmallSize + 1.0f, Theme::QuietText));
}

// The words start 32 units after x: 24 for the icon and 8 between. The icon is returned so that a
// caller can draw on top of it.
Image& AddCellIcon(SceneObject& row, float x, const char* art, std::string_view text) {
    AddCell(row, x + IconSize + 8.0f, text);
    return AddIcon(row, At(Align::Left, {x, 0.0f}, Vec2(IconSize)), art, Theme::Text);
}

void AddKeyboardCell(SceneObject& row, const Entry& entry) {
    float x = KeyboardX;
    // Each cap moves x on by its own width and a gap, so caps of unequal width never overlap. The
    // mouse text gets a second gap after the last cap, or starts at the column's edge if there are
    // no keys.
    for (const std::string& key : entry.keys) x += AddKeyCap(row, Align::Left, {x, 0.0f}, key) + Theme::Gap;
    AddCell(row, entry.keys.empty() ? x : x + Theme::Gap, entry.mouse);
}

/// Every make prints something else on its face buttons, so they are shown by where they lie.
void AddGamepadCell(SceneObject& row, std::string_view control) {
    const struct {
        std::string_view path, name;
        Vec2 side;
    } faceButtons[] = {{"<Gamepad>/buttonNorth", "Top button", {0.0f, 1.0f}},
                       {"<Gamepad>/buttonEast", "Right button", {1.0f, 0.0f}},
                       {"<Gamepad>/buttonSouth", "Bottom button", {0.0f, -1.0f}},
                       {"<Gamepad>/buttonWest", "Left button", {-1.0f, 0.0f}}};
    // The drawing is the same for all four buttons, and an accent dot marks the one meant. For
    // buttonWest the side is (-1, 0), which puts the 8-unit dot 7 units left of the icon's centre.
    for (const auto& [path, name, side] : faceButtons) {
        if (path != control) continue;
        Image& diamond = AddCellIcon(row, GamepadX, Theme::Art::FaceButtons, name);
        AddImage(diamond.Object(), Centered(Vec2(8.0f), 7.0f * side), Rounded(Theme::Accent));
        return;
    }
    // Whatever is not one of the four paths is printed as it stands, so a path missing from the
    // table above would show up raw on the sheet.
    AddCell(row, GamepadX, control);
}

void AddTable(SceneObject& card) {
    float top = TableTop;
    // Gives the new row the current top and moves top on by one row, so the order of the calls is
    // the order on the card. The headings lie at TableTop, the first entry at TableTop + 34.
    const auto addRow = [&](const char* name) -> SceneObject& {
        return AddElement(card, name, Band(std::exchange(top, top + RowHeight), RowHeight, PanelPadding));
    };

    SceneObject& headings = addRow("Headings");
    AddLabel(headings, At(Align::Left, {KeyboardX, 0.0f}), Heading("KEYBOARD AND MOUSE"));
    AddLabel(headings, At(Align::Left, {GamepadX, 0.0f}), Heading("GAMEPAD"));
    AddLabel(headings, At(Align::Left, {TouchX, 0.0f}), Heading("TOUCH"));

    bool striped = false;
    for (const Entry& entry : Entries()) {
        SceneObject& row = addRow(entry.action);
        // Flipped before it is tested, so the first entry is shaded, the second is not, and so on.
        striped = !striped;
        if (striped) row.Add<Image>(Rounded(Theme::Stripe, 6.0f));

        AddLabel(row, At(Align::Left, {PurposeX, 0.0f}), Plain(entry.purpose, Theme::BodySize));
        AddKeyboardCell(row, entry);
        AddGamepadCell(row, entry.gamepad);
        if (entry.touchArt) {
            AddCellIcon(row, TouchX, entry.touchArt, entry.touch);
        } else {
            AddCell(row, TouchX, entry.touch);
        }
    }
}

void AddAdvice(SceneObject& card) {
    SceneObject& box = AddElement(card, "Advice", Band(PanelHeaderHeight, AdviceHeight, PanelPadding));
    box.Add<Image>(Rounded(Mix(Theme::Panel, Theme::Accent, 0.12f), Theme::Corner));
    constexpr float LineHeight = 23.0f;
    // The lines sit 23 units above the box's middle, on it and 23 below. In a box 92 high, that
    // leaves 23 units from the outer lines' centres to its edges.
    AddLabel(box, At(Align::Left, {PurposeX, LineHeight}),
             Bold("To take off, hold W, or push the left stick or the LIFT lever up.", Theme::BodySize, Theme::Accent));
    AddLabel(box, At(Align::Left, {PurposeX, 0.0f}),
             Plain("Lean forward to fly ahead. With the controls centred, it levels itself and sinks gently.",
                   Theme::BodySize));
    AddLabel(box, At(Align::Left, {PurposeX, -LineHeight}),
             Plain("It works the lever for you, so the INPUT card's lever bar and TORQUE move with no key pressed.",
                   Theme::BodySize));
}

}  // namespace

// The name is compared by its characters and must match exactly. An unknown action gives an empty
// list, and so does one without keys, such as Zoom.
std::vector<std::string> KeysOf(std::string_view action) {
    for (Entry& entry : Entries()) {
        if (entry.action == action) return std::move(entry.keys);
    }
    return {};
}

Demo::ZAVT_ControlsPanel& BuildCheatSheet(SceneObject& canvas, Demo::ZAVT_ControlsPanel::Settings panel) {
    SceneObject& sheet = AddElement(canvas, "CheatSheet", Filling());
    // The footer promises that a click anywhere closes the sheet, so clicks on the card have to
    // reach the backdrop's button too.
    const PanelFrame frame = AddPanelFrame(sheet, "How to fly", CardSize, ClickOnCard::ReachesBackdrop);
    AddAdvice(frame.card);
    AddTable(frame.card);
    AddCell(frame.footer, PurposeX, "To close this, click or tap anywhere, or press Esc or Start.");

    // These three fields are overwritten whatever the caller put in them; the others go through as
    // given.
    panel.panelRoot = frame.root;
    panel.backdropButton = frame.backdrop;
    panel.closeButton = AddTextButton(frame.footer, At(Align::Right, {}, FooterButtonSize), "Fly");
    return sheet.Add<Demo::ZAVT_ControlsPanel>(std::move(panel));
}

}  // namespace GravenfoldGames::ZAVT::Sample
