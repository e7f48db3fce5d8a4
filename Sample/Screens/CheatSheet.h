#pragma once

#include "Runtime/Demo/ZAVT_ControlsPanel.h"

namespace GravenfoldGames::ZAVT::Sample {

/// `panel` names the input to lock and the button that opens the sheet; the rest is made here.
Demo::ZAVT_ControlsPanel& BuildCheatSheet(SceneObject& canvas, Demo::ZAVT_ControlsPanel::Settings panel);

}  // namespace GravenfoldGames::ZAVT::Sample
