#pragma once

#include "Runtime/Cameras/ZAVT_CameraManager.h"
#include "Runtime/Input/ZAVT_InputManager.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Everything that is drawn over the world: instruments, on-screen controls and the two panels. Answers with its
/// canvas.
SceneObject& BuildScreens(Scene& scene, ZAVT_InputManager& input, ZAVT_CameraManager& cameras, bool forceTouchControls);

}  // namespace GravenfoldGames::ZAVT::Sample
