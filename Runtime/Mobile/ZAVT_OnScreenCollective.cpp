/*
 * Turns a finger's height into a lever value from -1 to 1, places the handle and sends the value.
 * In absolute mode each position sets the value; in relative mode landing only notes the position,
 * and each drag adds the distance moved since.
 */
#include "Runtime/Mobile/ZAVT_OnScreenCollective.h"

#include "Runtime/Mobile/ZAVT_OnScreenGeometry.h"

namespace GravenfoldGames::ZAVT::Mobile {

void ZAVT_OnScreenCollective::OnFrame() {
    if (settings.holdValue && value != 0.0f) Send(value);
}

void ZAVT_OnScreenCollective::OnPointerDown(Vec2 pixel) {
    if (settings.touchMode == ZAVT_CollectiveTouchMode::Absolute) {
        OnPointerDrag(pixel);
    } else if (const std::optional<Vec2> local = self->ScreenToLocal(pixel)) {
        lastLocalY = local->y;
    }
}

void ZAVT_OnScreenCollective::OnPointerDrag(Vec2 pixel) {
    const std::optional<Vec2> local = self->ScreenToLocal(pixel);
    if (!local) return;

    if (settings.touchMode == ZAVT_CollectiveTouchMode::Absolute) {
        // With a travel of 130, a finger 65 above the centre gives 0.5.
        value = ClampSigned((local->y - self->Bounds().Center().y) / settings.travel);
    } else {
        value = ClampSigned(value + (local->y - lastLocalY) * settings.relativeGain / settings.travel);
        // Follows the finger past a stop too, so turning back moves the lever at once.
        lastLocalY = local->y;
    }
    PlaceHandle();
    Send(value);
}

void ZAVT_OnScreenCollective::PlaceHandle() const {
    if (settings.handle && self) ZAVT_OnScreenGeometry::SlideTo(*settings.handle, *self, 1, value * settings.travel);
}

}  // namespace GravenfoldGames::ZAVT::Mobile
