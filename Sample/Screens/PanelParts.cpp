/*
 * Assembles the shared parts of the panels: the dimmed frame with its card and footer, buttons,
 * key caps, switches and sliders. Each function creates its objects under the given parent, adds
 * the visuals first, and then hands references to them to the control that changes them. Callers
 * get back the control, the frame's parts or a width, and attach the behaviour themselves.
 */
#include "Sample/Screens/PanelParts.h"

#include "Runtime/Demo/ZAVT_HoverButtonText.h"
#include "Runtime/Demo/ZAVT_RestyledToggle.h"
#include "Runtime/UI/ZAVT_SafeArea.h"
#include "Runtime/UI/ZAVT_TouchBounce.h"

namespace GravenfoldGames::ZAVT::Sample {

PanelFrame AddPanelFrame(SceneObject& parent, std::string title, Vec2 size, ClickOnCard click) {
    constexpr float Corner = 2.0f * Theme::Corner;
    constexpr float FooterHeight = FooterButtonSize.y;

    // The backdrop lies outside the safe area and covers the whole parent, while only the card is
    // held within the safe area. The root is switched off before anything is added, so the panel
    // starts closed.
    SceneObject& root = AddElement(parent, "Backdrop", Filling());
    root.SetActive(false);
    root.Add<Image>({.color = Theme::Backdrop});

    SceneObject& safeArea = AddElement(root, "SafeArea", Filling());
    safeArea.Add<UI::ZAVT_SafeArea>();

    SceneObject& card = AddElement(safeArea, "Card", Centered(size));
    card.Add<Image>(Rounded(Theme::Panel, Corner));
    // The rim also decides about clicks: with StopsThere it holds them on the card, otherwise they
    // can go on to the button on the backdrop.
    card.Add<Image>({.color = Theme::Track,
                     .cornerRadius = Corner,
                     .outlineWidth = 1.0f,
                     .blocksPointers = click == ClickOnCard::StopsThere});
    AddLabel(card, At(Align::TopLeft, {PanelPadding, -24.0f}), Bold(std::move(title), Theme::TitleSize));

    // Measured from the card's top: for a card 500 high the footer runs from 428 to 476, which
    // leaves 24 below it.
    const Place alongBottom = Band(size.y - FooterHeight - 24.0f, FooterHeight, PanelPadding);
    return {root, root.Add<Button>(), card, AddElement(card, "Footer", alongBottom)};
}

Label::Settings Heading(std::string text) {
    return Bold(std::move(text), Theme::CaptionSize, Theme::Accent);
}

Button& AddTextButton(SceneObject& parent, const Place& place, const std::string& text, float typeSize) {
    SceneObject& button = AddElement(parent, text, place);
    button.Add<Image>(Outline(Theme::Accent, 1.5f, Theme::Corner));
    Image& highlight = button.Add<Image>(Rounded(Theme::Accent, Theme::Corner));
    button.Add<Demo::ZAVT_HoverButtonText>({.textComponent = button.Add<Label>(Bold(text, typeSize))});
    return button.Add<Button>({.highlight = highlight});
}

Button& AddIconButton(SceneObject& parent, std::string name, const Place& place, const char* art) {
    SceneObject& button = AddElement(parent, std::move(name), place);
    // The disc is inset by 10 on each side, while the button keeps the whole place: at 72 across,
    // the disc shows 52. The highlight uses the same inset, so it rings the disc exactly.
    const Place disc = Filling(10.0f);
    AddImage(button, disc, Rounded(Theme::Glass));
    AddIcon(button, Centered(Vec2(26.0f)), art, Theme::Text);
    button.Add<UI::ZAVT_TouchBounce>();
    return button.Add<Button>({.highlight = AddImage(button, disc, Outline(Theme::Accent, 2.0f))});
}

float AddKeyCap(SceneObject& parent, Vec2 side, Vec2 offset, const std::string& key) {
    // Only "Esc" gets the wide cap; any other text has to fit into 28. The width is returned so
    // that a caller can place the next cap beside it.
    const Vec2 size(key == "Esc" ? 44.0f : 28.0f, 28.0f);
    SceneObject& cap = AddElement(parent, "Key", At(side, offset, size));
    cap.Add<Image>(Rounded(Theme::Track, 5.0f));
    cap.Add<Label>(Bold(key, Theme::SmallSize));
    return size.x;
}

Toggle& AddSwitch(SceneObject& row) {
    SceneObject& track = AddElement(row, "Switch", At(Align::Right, {}, {56.0f, 30.0f}));
    track.Add<Image>(Rounded(Theme::Track));
    Image& lit = AddImage(track, Filling(), Rounded(Theme::Accent));
    Image& knob = AddImage(track, At(Align::Left, {}, Vec2(24.0f)), Rounded(Theme::Text));

    // The toggle sits on the row and not on the track, which is what makes the whole row answer.
    // It is added before ZAVT_RestyledToggle, whose settings here name the images but no toggle.
    Toggle& toggle = row.Add<Toggle>();
    row.Add<Demo::ZAVT_RestyledToggle>({.knobTransform = RectOf(knob), .knobImage = knob, .activeTrackImage = lit});
    return toggle;
}

Slider& AddSlider(SceneObject& row, const Place& trackPlace, Slider::Settings range) {
    constexpr float TrackHeight = 4.0f;
    constexpr float ThumbSize = 22.0f;

    // The slider reaches half a thumb beyond each end of its track, so that a thumb at either end answers all over.
    Place reach = trackPlace;
    reach.size.x += ThumbSize;
    // Growth spreads around the pivot, so the position has to make up for it. With the pivot at
    // the left, a track 200 wide at 50 gets a reach 222 wide at 39; with a centred pivot nothing
    // moves.
    reach.position.x += (reach.pivot.x - 0.5f) * ThumbSize;
    SceneObject& slider = AddElement(row, "Slider", reach);
    // Taking the thumb's width off again puts the track back exactly on trackPlace, here from 50
    // to 250.
    SceneObject& track =
        AddElement(slider, "Track", {.anchorMin = Vec2(0.0f), .anchorMax = Vec2(1.0f), .size = {-ThumbSize, 0.0f}});

    const Place along{.anchorMin = Align::Left, .anchorMax = Align::Right, .size = {0.0f, TrackHeight}};
    AddImage(track, along, Rounded(Theme::Track));
    // The track, fill and handle are set here and replace whatever the caller put in those three;
    // the rest of range passes through unchanged. All must be set before the move into the slider.
    range.track = RectOf(track);
    range.fill = RectOf(AddImage(track, along, Rounded(Theme::Accent)));
    SceneObject& thumb = AddElement(track, "Thumb", Centered(Vec2(ThumbSize)));
    thumb.Add<Image>(Rounded(Theme::Text));
    range.handle = RectOf(thumb);
    return slider.Add<Slider>(std::move(range));
}

}  // namespace GravenfoldGames::ZAVT::Sample
