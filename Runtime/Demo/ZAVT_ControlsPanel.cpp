/*
 * Wires the panel's buttons and sends each change through `SetOpen`, which keeps the root's
 * visibility, the input locks and the stored flag in step.
 */
#include "Runtime/Demo/ZAVT_ControlsPanel.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"

namespace GravenfoldGames::ZAVT::Demo {

void ZAVT_ControlsPanel::OnFirstFrame() {
    if (settings.toggleButton) settings.toggleButton->OnClick.Subscribe(*this, &ZAVT_ControlsPanel::Toggle);
    if (settings.closeButton) settings.closeButton->OnClick.Subscribe(*this, &ZAVT_ControlsPanel::Close);
    if (settings.backdropButton) settings.backdropButton->OnClick.Subscribe(*this, &ZAVT_ControlsPanel::Close);

    // `SetOpen` runs with false as well, so that a root authored as active starts hidden.
    SetOpen(settings.autoShowFirstRun && GetScene().Service<Preferences>().GetInt(KeyShown, 0) == 0);
}

void ZAVT_ControlsPanel::SetOpen(bool open) {
    isOpen = open;
    if (settings.panelRoot) settings.panelRoot->SetActive(open);
    locks.SetHeld(open, *this, settings.input);
    if (!open) GetScene().Service<Preferences>().SetInt(KeyShown, 1);
}

}  // namespace GravenfoldGames::ZAVT::Demo
