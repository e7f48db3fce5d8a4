#pragma once

#include "Runtime/UI/ZAVT_HUDManager.h"

namespace GravenfoldGames::ZAVT::Sample {

/// The instruments hang along the top, which leaves the middle to the aircraft and the lower corners to the thumbs.
UI::ZAVT_HUDManager& BuildHud(SceneObject& safeArea, std::shared_ptr<UI::ZAVT_UIConfig> config);

}  // namespace GravenfoldGames::ZAVT::Sample
