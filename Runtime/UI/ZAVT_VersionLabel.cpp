/*
 * Writes the credits line into the wired label, or else into one found on its own object; with
 * neither it does nothing.
 */
#include "Runtime/UI/ZAVT_VersionLabel.h"

#include "Runtime/Core/ZAVT_Version.h"

namespace GravenfoldGames::ZAVT::UI {

void ZAVT_VersionLabel::Apply() const {
    Label* label = settings.label ? settings.label.Get() : Object().Find<Label>();
    if (label) label->SetText(ZAVT_Version::CreditsLine());
}

}  // namespace GravenfoldGames::ZAVT::UI
