/*
 * Pointer events only choose a target scale, and each frame closes a share of the gap to it.
 */
#include "Runtime/UI/ZAVT_TouchBounce.h"

#include "Platform/Base/Clock.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_TouchBounce::OnEnable() {
    targetScale = FullSize;
    Object().SetLocalScale(FullSize);
}

void ZAVT_TouchBounce::OnFrame() {
    const Vec3 scale = Object().LocalTransform().scale;
    if (scale == targetScale) return;
    // At 60 frames a second and a speed of 15 the share is a quarter; the clamp keeps a long frame
    // from overshooting.
    Object().SetLocalScale(Lerp(scale, targetScale, Clamp01(Time().FrameTime() * settings.speed)));
}

}  // namespace GravenfoldGames::ZAVT::UI
