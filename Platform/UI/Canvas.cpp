#include "Platform/UI/Canvas.h"

#include "Platform/Input/Screen.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Overlay.h"

namespace GravenfoldGames {

Placement Canvas::WholeScreen() const {
    const Vec2 pixels = GetScene().Service<Screen>().Size();
    const Vec2 fit = pixels / settings.referenceSize;
    const float pixelsPerUnit = std::min(fit.x, fit.y);

    // A minimised window has no pixels. The layout then stays in shape, and is scaled flat.
    const Vec2 size = pixelsPerUnit > 0.0f ? pixels / pixelsPerUnit : settings.referenceSize;
    return {{0.0f, 0.0f, size.x, size.y}, {.xAxis = {pixelsPerUnit, 0.0f}, .yAxis = {0.0f, pixelsPerUnit}}};
}

void Canvas::OnEnable() {
    GetScene().Service<Overlay>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(GetScene().Service<Overlay>().canvases, this);
}

}  // namespace GravenfoldGames
