/*
 * Turns the screen's safe area into anchors for its rectangle, and does so again when the area or
 * the screen's size differs from what was last applied.
 */
#include "Runtime/UI/ZAVT_SafeArea.h"

#include "Platform/Input/Screen.h"
#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_SafeArea::OnEnable() {
    rt = Object().Find<LayoutRect>();
    Apply();
}

void ZAVT_SafeArea::OnFrame() {
    const Screen& screen = GetScene().Service<Screen>();
    if (screen.SafeArea() != lastSafeArea || screen.Width() != lastWidth || screen.Height() != lastHeight) Apply();
}

void ZAVT_SafeArea::Apply() {
    const Screen& screen = GetScene().Service<Screen>();
    if (!rt || screen.Width() <= 0 || screen.Height() <= 0) return;

    lastSafeArea = screen.SafeArea();
    lastWidth = screen.Width();
    lastHeight = screen.Height();

    // Anchors are shares of the parent: on a screen 1000 pixels wide, an area that starts at 50
    // gives 0.05.
    const Vec2 size(lastWidth, lastHeight);
    rt->SetAnchors(lastSafeArea.Min() / size, lastSafeArea.Max() / size);
    rt->SetOffsets(Vec2(0.0f), Vec2(0.0f));
}

}  // namespace GravenfoldGames::ZAVT::UI
