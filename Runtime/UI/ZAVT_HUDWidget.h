#pragma once

#include "Runtime/Core/ZAVT_Helicopter.h"
#include "Runtime/UI/ZAVT_HUDVisibilityGroup.h"
#include "Runtime/UI/ZAVT_UnitConvert.h"

namespace GravenfoldGames::ZAVT::UI {

class ZAVT_HUDManager;

/// One instrument. The HUD manager above it binds it to a helicopter and ticks it while it is shown. It drives the UI
/// elements that are wired to it and skips those that are not.
class ZAVT_HUDWidget : public Component {
public:
    ZAVT_HUDVisibilityGroup Group() const { return group; }

protected:
    /// With a divisor N above 1 the widget ticks after every Nth frame, and is given that one frame's time.
    ZAVT_HUDWidget(ZAVT_HUDVisibilityGroup visibilityGroup, int divisor)
        : group(visibilityGroup), updateDivisor(divisor) {}

    /// Live during `Tick`.
    const Ref<ZAVT_Helicopter>& Heli() const { return boundHeli; }
    const Ref<ZAVT_HUDManager>& Manager() const { return boundBy; }
    ZAVT_UnitSystem Units() const;

    /// Moves a shown value at a constant `speed` per second. A speed of 0 or less jumps to the target.
    static float SmoothToward(float shown, float target, float speed, float dt) {
        return speed <= 0.0f ? target : MoveToward(shown, target, speed * dt);
    }

    /// May come before the widget's own `OnCreate`, if its object has never been active.
    virtual void OnBind(ZAVT_Helicopter&) {}

    /// Not called for a helicopter that has been destroyed.
    virtual void OnUnbind(ZAVT_Helicopter&) {}

    virtual void Tick(float /*dt*/) {}

private:
    friend ZAVT_HUDManager;

    void Bind(ZAVT_HUDManager& manager, const Ref<ZAVT_Helicopter>& heli);
    void DriveTick(float dt);

    ZAVT_HUDVisibilityGroup group;
    int updateDivisor;
    int tickCounter = 0;
    Ref<ZAVT_Helicopter> boundHeli;
    Ref<ZAVT_HUDManager> boundBy;
};

}  // namespace GravenfoldGames::ZAVT::UI
