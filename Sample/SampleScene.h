#pragma once

#include "Runtime/Cameras/ZAVT_CameraManager.h"
#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT::Sample {

struct SampleOptions {
    bool forceTouchControls = false;  ///< show the on-screen controls without a touchscreen, for the mouse to work
};

/// The cast of the sample.
struct SampleScene {
    Ref<ZAVT_Helicopter> player;   ///< on its pad, with the engine running
    Ref<ZAVT_Helicopter> parked;   ///< a second player's aircraft, which the scene manager keeps gated
    Ref<ZAVT_Helicopter> circuit;  ///< flies itself
    Ref<ZAVT_CameraManager> cameras;
    Ref<SceneObject> screens;  ///< the canvas with the HUD, the on-screen controls and the panels
};

/// Fills a scene that is still being edited.
SampleScene BuildSampleScene(Scene& scene, const SampleOptions& options);

}  // namespace GravenfoldGames::ZAVT::Sample
