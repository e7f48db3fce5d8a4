/*
 * Turns the finger's horizontal position into a value in -1..1, moves the handle to match and
 * sends the value on; after release, OnFrame eases it back to 0 through the same Deflect.
 */
#include "Runtime/Mobile/ZAVT_OnScreenPedals.h"

#include "Platform/Base/Clock.h"
#include "Runtime/Mobile/ZAVT_OnScreenGeometry.h"
#include "Runtime/Mobile/ZAVT_SpringBack.h"

namespace GravenfoldGames::ZAVT::Mobile {

namespace {

constexpr float SnapBelow = 0.001f;  ///< of full deflection

}  // namespace

void ZAVT_OnScreenPedals::OnFrame() {
    // SpringBack returns exactly 0 below SnapBelow, so the last Deflect sends that 0 and later
    // frames stop here. With a returnRate of 0 the value stays where it was let go.
    if (held || value == 0.0f) return;
    Deflect(SpringBack(value, settings.returnRate, Time().UnscaledFrameTime(), SnapBelow));
}

void ZAVT_OnScreenPedals::OnDisable() {
    OnScreenControl::OnDisable();
    held = false;
    value = 0.0f;
    PlaceHandle();
}

void ZAVT_OnScreenPedals::OnPointerDown(Vec2 pixel) {
    held = true;
    OnPointerDrag(pixel);
}

void ZAVT_OnScreenPedals::OnPointerDrag(Vec2 pixel) {
    if (const std::optional<Vec2> local = self->ScreenToLocal(pixel)) {
        Deflect(ClampSigned((local->x - self->Bounds().Center().x) / settings.travel));
    }
}

void ZAVT_OnScreenPedals::Deflect(float deflection) {
    value = deflection;
    PlaceHandle();
    Send(value);
}

void ZAVT_OnScreenPedals::PlaceHandle() const {
    if (settings.handle && self) ZAVT_OnScreenGeometry::SlideTo(*settings.handle, *self, 0, value * settings.travel);
}

}  // namespace GravenfoldGames::ZAVT::Mobile
