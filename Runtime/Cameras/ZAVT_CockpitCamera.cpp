/*
 * Builds the first-person view each frame: free look updates the head angles first, then the
 * mount's world pose is combined with them.
 */
#include "Runtime/Cameras/ZAVT_CockpitCamera.h"

#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT {

ZAVT_CameraPose ZAVT_CockpitCamera::Evaluate(float dt) {
    if (Input()) TurnHead(Input()->CurrentState(), dt);

    const Transform mount = Mount();
    // The head's rotation is multiplied on the right, so it turns within the mount's frame and the
    // view pitches and rolls with the aircraft.
    return {mount.position, mount.rotation * Euler(pitch, yaw, 0.0f), settings.cockpitFov};
}

Transform ZAVT_CockpitCamera::Mount() const {
    if (const auto& pivot = Target()->CockpitCameraPivot()) return pivot->WorldTransform();
    return Target()->Object().WorldTransform() * Transform{.position = settings.fallbackLocalOffset};
}

void ZAVT_CockpitCamera::TurnHead(const ZAVT_InputState& sample, float dt) {
    if (sample.freeLookHeld) {
        // Look is added per call without `dt`, and the clamp keeps excess from piling up: at 119
        // degrees, a look of 5 with gain 1 stops at 120.
        yaw = Clamp(yaw + sample.look.x * settings.lookGain, -settings.yawClamp, settings.yawClamp);
        pitch = Clamp(pitch - sample.look.y * settings.lookGain, -settings.pitchClamp, settings.pitchClamp);
    } else {
        yaw = ZAVT_Damp::ExpStep(yaw, 0.0f, settings.recenterRate, dt);
        pitch = ZAVT_Damp::ExpStep(pitch, 0.0f, settings.recenterRate, dt);
    }
}

}  // namespace GravenfoldGames::ZAVT
