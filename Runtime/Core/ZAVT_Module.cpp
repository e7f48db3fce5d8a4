#include "Runtime/Core/ZAVT_Module.h"

#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT {

void ZAVT_Module::Initialize(ZAVT_Helicopter& owner) {
    helicopter = owner;
}

void ZAVT_Module::OnModuleDestroyed() {
    if (helicopter) helicopter->UnregisterModule(this);
}

}  // namespace GravenfoldGames::ZAVT
