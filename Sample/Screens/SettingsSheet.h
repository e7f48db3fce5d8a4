#pragma once

#include "Runtime/Demo/ZAVT_SettingsPanel.h"

namespace GravenfoldGames::ZAVT::Sample {

/// `panel` names what the settings act on; the controls are made here.
Demo::ZAVT_SettingsPanel& BuildSettingsSheet(SceneObject& canvas, Demo::ZAVT_SettingsPanel::Settings panel);

}  // namespace GravenfoldGames::ZAVT::Sample
