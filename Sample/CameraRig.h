#pragma once

#include "Runtime/Cameras/ZAVT_CameraManager.h"

namespace GravenfoldGames::ZAVT::Sample {

/// The camera with its three views and their manager, all on one object. The scene manager gives it a target.
ZAVT_CameraManager& BuildCameraRig(Scene& scene);

}  // namespace GravenfoldGames::ZAVT::Sample
