#pragma once

#include "Runtime/Mobile/ZAVT_MobileControls.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Lever and pedals for the left thumb, the stick for the right, and three buttons above the stick.
Mobile::ZAVT_MobileControls& BuildTouchControls(SceneObject& safeArea, std::shared_ptr<UI::ZAVT_UIConfig> config,
                                                bool forceShow);

}  // namespace GravenfoldGames::ZAVT::Sample
