#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Demo/ZAVT_ControlsPanel.h"

namespace GravenfoldGames::ZAVT::Sample {

/// The keys that the cheat-sheet gives for an action, as printed on their caps.
std::vector<std::string> KeysOf(std::string_view action);

/// `panel` names the input to lock and the button that opens the sheet; the rest is made here.
Demo::ZAVT_ControlsPanel& BuildCheatSheet(SceneObject& canvas, Demo::ZAVT_ControlsPanel::Settings panel);

}  // namespace GravenfoldGames::ZAVT::Sample
