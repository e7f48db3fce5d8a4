/*
 * Turns a finger's distance from an origin into a deflection on two axes, and lets it spring back
 * while not held. Dragging and springing back both go through `Deflect`, which keeps value, knob
 * and sent input in step.
 */
#include "Runtime/Mobile/ZAVT_OnScreenCyclic.h"

#include "Platform/Base/Clock.h"
#include "Runtime/Mobile/ZAVT_OnScreenGeometry.h"
#include "Runtime/Mobile/ZAVT_SpringBack.h"

namespace GravenfoldGames::ZAVT::Mobile {

namespace {

constexpr float SnapBelow = 0.01f;  ///< of full deflection
constexpr float AtRestBelowSquared = 9.9999994e-11f;

}  // namespace

void ZAVT_OnScreenCyclic::OnCreate() {
    self = Object().Find<LayoutRect>();
    origin = settings.stickBase ? ZAVT_OnScreenGeometry::LocalOf(*settings.stickBase, *self) : self->Bounds().Center();
}

void ZAVT_OnScreenCyclic::OnFrame() {
    // Once at rest, further frames send nothing.
    if (held || LengthSquared(value) < AtRestBelowSquared) return;
    Deflect(SpringBack(value, settings.returnRate, Time().UnscaledFrameTime(), SnapBelow));
}

void ZAVT_OnScreenCyclic::OnDisable() {
    OnScreenControl::OnDisable();
    held = false;
    value = Vec2(0.0f);
    // Placed directly, because `Deflect` would send input after the base class was disabled.
    Place(settings.knob, origin);
}

void ZAVT_OnScreenCyclic::OnPointerDown(Vec2 pixel) {
    held = true;
    if (const std::optional<Vec2> local = self->ScreenToLocal(pixel); local && settings.dynamicOrigin) {
        // The origin moves under the finger, so the drag below starts at zero deflection.
        origin = *local;
        Place(settings.stickBase, origin);
    }
    OnPointerDrag(pixel);
}

void ZAVT_OnScreenCyclic::OnPointerDrag(Vec2 pixel) {
    if (const std::optional<Vec2> local = self->ScreenToLocal(pixel)) {
        // The length is clamped, not each axis: with a range of 100, an offset of (100, 100) gives
        // about (0.71, 0.71).
        Deflect(ClampLength(*local - origin, settings.movementRange) / settings.movementRange);
    }
}

void ZAVT_OnScreenCyclic::Deflect(Vec2 deflection) {
    value = deflection;
    Place(settings.knob, origin + value * settings.movementRange);
    Send(value);
}

void ZAVT_OnScreenCyclic::Place(const Ref<LayoutRect>& part, Vec2 local) const {
    if (part && self) ZAVT_OnScreenGeometry::PlaceAtLocal(*part, *self, local);
}

}  // namespace GravenfoldGames::ZAVT::Mobile
