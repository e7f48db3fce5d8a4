#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Core/ZAVT_TickOrder.h"

namespace GravenfoldGames::ZAVT {

class ZAVT_Helicopter;

/// A part of an aircraft that its hub ticks, while it is enabled and its object is active.
///
/// A hub registers the modules in its object's tree when it is created. One that is added later does nothing until it
/// is handed to `ZAVT_Helicopter::RegisterModule`.
class ZAVT_Module : public Component {
public:
    virtual int TickOrder() const { return ZAVT_TickOrder::Extras; }

    /// Called on registration, even if the module's own object is still inactive. An override calls this first.
    virtual void Initialize(ZAVT_Helicopter& owner);

    virtual void OnFixedTick(float /*fixedDt*/) {}
    virtual void OnFrameTick(float /*dt*/) {}
    virtual void OnLateTick(float /*dt*/) {}

protected:
    ZAVT_Module() = default;

    /// Empty before registration.
    const Ref<ZAVT_Helicopter>& Helicopter() const { return helicopter; }

    /// Takes the module off its hub. An override calls this last.
    virtual void OnModuleDestroyed();

private:
    void OnDestroy() final { OnModuleDestroyed(); }

    Ref<ZAVT_Helicopter> helicopter;
};

}  // namespace GravenfoldGames::ZAVT
