/*
 * Builds the on-screen controls as a tree under the safe area and returns the component that runs
 * them. Lever, pedals and stick are each made of glass, arrows and a grip, with a component that
 * is told which grip to use and how far it may go. The lever hangs in one group and the rest in
 * another, because the two are handed over separately, as stickyGroup and fadeGroups. Both groups
 * fill the same area, so offsets in either count from the same corners.
 */
#include "Sample/Screens/TouchControls.h"

#include "Platform/UI/FadeGroup.h"
#include "Platform/UI/OnScreenButton.h"
#include "Runtime/Mobile/ZAVT_OnScreenCollective.h"
#include "Runtime/Mobile/ZAVT_OnScreenCyclic.h"
#include "Runtime/Mobile/ZAVT_OnScreenPedals.h"
#include "Runtime/UI/ZAVT_TouchBounce.h"
#include "Sample/InputActions.h"
#include "Sample/Screens/Elements.h"
#include "Sample/Screens/FillWhenScaled.h"

namespace GravenfoldGames::ZAVT::Sample {

namespace {

constexpr float Girth = 88.0f;  ///< of the lever and the pedals
constexpr float ButtonSize = 80.0f;
constexpr float ButtonGap = 12.0f;

constexpr float Spacing = 20.0f;
constexpr float GripInset = 10.0f;
constexpr float StickRange = 72.0f;
// Leaves room for the grip at full range: its centre goes 72 from the middle and its half is 34,
// which makes 106 of the 116 there, so GripInset remains at the rim. The lever and the pedals add
// their Travel to Girth in the same way.
constexpr float StickSize = Girth + 2.0f * StickRange;
constexpr float RightHandWidth = 3.0f * ButtonSize + 2.0f * ButtonGap;

void AddGlass(SceneObject& element, Color glass = Theme::ThinGlass) {
    element.Add<Image>(Rounded(glass));
    element.Add<Image>(Outline(Theme::Rim, 1.5f));
}

/// The part that follows the thumb.
LayoutRect& AddGrip(SceneObject& control, std::string name) {
    SceneObject& grip = AddElement(control, "Grip", Centered(Vec2(Girth - 2.0f * GripInset)));
    grip.Add<Image>(Rounded(Theme::Accent));
    grip.Add<Label>(Bold(std::move(name), Theme::SmallSize, Theme::Well));
    return RectOf(grip);
}

/// A pair of arrows at the ends of the way that a grip can go from the middle.
void AddArrows(SceneObject& control, Vec2 reach) {
    // The arrows stand 12 units beyond where the grip's centre stops. `reach` must not be zero,
    // since it is normalized.
    const Vec2 tip = reach + 12.0f * glm::normalize(reach);
    for (const Vec2 at : {tip, -tip}) {
        // The chevron points up at angle 0 and turns counterclockwise from there: a tip at (92, 0)
        // gives atan2(-92, 0), or -90 degrees, which points right, and the opposite tip gives 90.
        AddIcon(control, Centered(Vec2(28.0f), at), Theme::Art::Chevron, Theme::Text,
                std::atan2(-at.x, at.y) * RadToDeg);
    }
}

void AddLever(SceneObject& group) {
    constexpr float Travel = 120.0f;
    SceneObject& lever =
        AddElement(group, "Lever", At(Align::BottomLeft, Vec2(Spacing), {Girth, Girth + 2.0f * Travel}));
    AddGlass(lever);
    AddArrows(lever, {0.0f, Travel});
    AddImage(lever, Centered({Girth - 2.0f, 1.5f}), {.color = Theme::Marking});  // where it sinks gently
    lever.Add<Mobile::ZAVT_OnScreenCollective>({.handle = AddGrip(lever, "LIFT"), .travel = Travel});
}

void AddPedals(SceneObject& group) {
    constexpr float Travel = 80.0f;
    // The lever covers 20 to 108 from the left, so starting at 128 leaves one Spacing between the
    // two.
    const Place besideLever = At(Align::BottomLeft, {Girth + 2.0f * Spacing, Spacing}, {Girth + 2.0f * Travel, Girth});
    SceneObject& pedals = AddElement(group, "Pedals", besideLever);
    AddGlass(pedals);
    AddArrows(pedals, {Travel, 0.0f});
    pedals.Add<Mobile::ZAVT_OnScreenPedals>({.handle = AddGrip(pedals, "TURN"), .travel = Travel});
}

void AddStick(SceneObject& group) {
    SceneObject& stick =
        AddElement(group, "Stick", At(Align::BottomRight, {-Spacing, Spacing}, {RightHandWidth, StickSize}));
    // The stick's element is 264 wide to match the row of buttons above it, and the base of 232 is
    // centred within. The knob is a child of the element, not of the base.
    SceneObject& base = AddElement(stick, "Base", Centered(Vec2(StickSize)));
    AddGlass(base);
    AddArrows(base, {StickRange, 0.0f});
    AddArrows(base, {0.0f, StickRange});
    // A base that followed the thumb would come to lie over the buttons, or off the screen.
    stick.Add<Mobile::ZAVT_OnScreenCyclic>({.stickBase = RectOf(base),
                                            .knob = AddGrip(stick, "LEAN"),
                                            .movementRange = StickRange,
                                            .dynamicOrigin = false});
}

void AddButtons(SceneObject& group) {
    const struct {
        const char* name;
        const char* art;
        std::string_view path;
    } buttons[] = {{"Restart", Theme::Art::Restart, GamepadButtons::Restart},
                   {"Engine", Theme::Art::Engine, GamepadButtons::Engine},
                   {"Camera", Theme::Art::Camera, GamepadButtons::Camera}};

    // The stick reaches from 20 to 252 above the bottom edge, and one more Spacing puts the row at
    // 272.
    const float aboveStick = StickSize + 2.0f * Spacing;
    SceneObject& row =
        AddElement(group, "Buttons", At(Align::BottomRight, {-Spacing, aboveStick}, {RightHandWidth, ButtonSize}));
    // The centres fall at -92, 0 and 92, so three buttons fill RightHandWidth exactly; a fourth
    // would need a wider row and a start further left.
    float x = -(ButtonSize + ButtonGap);
    for (const auto& [name, art, path] : buttons) {
        SceneObject& button = AddElement(row, name, Centered(Vec2(ButtonSize), {x, 0.0f}));
        AddGlass(button, Theme::Glass);
        AddIcon(button, Centered(Vec2(30.0f), {0.0f, 9.0f}), art, Theme::Text);
        AddLabel(button, Centered({}, {0.0f, -17.0f}), Plain(name, Theme::CaptionSize));
        button.Add<OnScreenButton>({.controlPath = std::string(path)});
        button.Add<UI::ZAVT_TouchBounce>();
        x += ButtonSize + ButtonGap;
    }
}

}  // namespace

Mobile::ZAVT_MobileControls& BuildTouchControls(SceneObject& safeArea, std::shared_ptr<UI::ZAVT_UIConfig> config,
                                                bool forceShow) {
    SceneObject& touch = AddElement(safeArea, "Touch", Filling());
    SceneObject& root = AddElement(touch, "Controls", Filling());
    root.Add<FillWhenScaled>();

    SceneObject& sticky = AddElement(root, "Sticky", Filling());
    AddLever(sticky);

    SceneObject& fading = AddElement(root, "Fading", Filling());
    AddPedals(fading);
    AddStick(fading);
    AddButtons(fading);

    // The component sits on the element above controlsRoot, so scaling or hiding that root leaves
    // the component's own object as it is.
    return touch.Add<Mobile::ZAVT_MobileControls>({.controlsRoot = RectOf(root),
                                                   .config = std::move(config),
                                                   .forceShow = forceShow,
                                                   .fadeGroups = {fading.Add<FadeGroup>()},
                                                   .stickyGroup = sticky.Add<FadeGroup>()});
}

}  // namespace GravenfoldGames::ZAVT::Sample
