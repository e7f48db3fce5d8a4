/*
 * Writes the whole command set afresh on each fixed tick, so values that were in the hub before
 * are replaced.
 */
#include "Runtime/Modules/ZAVT_ScriptedInput.h"

#include "Runtime/Core/ZAVT_Helicopter.h"

namespace GravenfoldGames::ZAVT {

void ZAVT_ScriptedInput::OnFixedTick(float) {
    Helicopter()->commands = {.collective = ClampSigned(commandCollective),
                              .pedal = ClampSigned(commandPedal),
                              .cyclic = ClampSigned(commandCyclic)};
}

}  // namespace GravenfoldGames::ZAVT
