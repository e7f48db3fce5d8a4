/*
 * Passes changes of helicopter and thinned-out ticks to the hooks that a concrete widget
 * overrides.
 */
#include "Runtime/UI/ZAVT_HUDWidget.h"

#include "Runtime/UI/ZAVT_HUDManager.h"

namespace GravenfoldGames::ZAVT::UI {

ZAVT_UnitSystem ZAVT_HUDWidget::Units() const {
    return boundBy ? boundBy->Units() : ZAVT_UnitSystem::Aviation;
}

void ZAVT_HUDWidget::Bind(ZAVT_HUDManager& manager, const Ref<ZAVT_Helicopter>& heli) {
    boundBy = manager;
    // Each rescan binds again, and the same helicopter must not run the hooks twice.
    if (boundHeli.Get() == heli.Get()) return;

    if (boundHeli) OnUnbind(*boundHeli);
    boundHeli = heli;
    tickCounter = 0;
    if (boundHeli) OnBind(*boundHeli);
}

void ZAVT_HUDWidget::DriveTick(float dt) {
    // With a divisor of 3 the counter reaches 1, 2, 3, and the third call ticks.
    if (!boundHeli || ++tickCounter < updateDivisor) return;
    tickCounter = 0;
    Tick(dt);
}

}  // namespace GravenfoldGames::ZAVT::UI
