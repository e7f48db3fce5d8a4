#include "Runtime/Input/ZAVT_InputManager.h"

#include "Platform/Input/Screen.h"
#include "Platform/Scene/Scene.h"

namespace GravenfoldGames::ZAVT {

bool ZAVT_InputManager::WantsCursorCapture() const {
    return IsPlayer() && EffectiveLockCursorDuringFlight() && !cursorCaptureSuppressed && IsProviderReady() &&
           !IsCameraLocked() && GetScene().Service<Devices>().Has(DeviceKind::Mouse) &&
           GetScene().Service<Screen>().HasFocus();
}

void ZAVT_InputManager::UpdateCursorState() {
    if (!WantsCursorCapture()) return ReleaseCursor();
    // An aircraft whose flight input is locked is not the one being flown, and leaves the capture to that one.
    if (IsInputLocked()) return;

    // A cursor that the player took back stays free until they click.
    if (!cursorLockDesired || GetScene().Service<Devices>().WasPressed(MouseButton::Left)) SetCursorLocked(true);
}

// Another of the player's aircraft may have captured the cursor since, on a click that was meant for a panel. Left so
// until the next frame, that would cancel the click.
void ZAVT_InputManager::OnLateTick(float) {
    if (!WantsCursorCapture()) ReleaseCursor();
}

void ZAVT_InputManager::ReleaseCursor() {
    // There is one cursor for all aircraft, and one that never captures it must not take it from the player.
    const bool hasASay = cursorLockDesired || (IsPlayer() && EffectiveLockCursorDuringFlight());
    if (hasASay) SetCursorLocked(false);
}

void ZAVT_InputManager::SetCursorLocked(bool locked) {
    cursorLockDesired = locked;
    GetScene().Service<Screen>().SetCursorLocked(locked);
}

}  // namespace GravenfoldGames::ZAVT
