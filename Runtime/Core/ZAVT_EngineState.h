/*
 * Names the engine's four phases, with explicit values from 0 to 3.
 */
#pragma once

namespace GravenfoldGames::ZAVT {

enum class ZAVT_EngineState { Off = 0, Starting = 1, Running = 2, Shutdown = 3 };

}  // namespace GravenfoldGames::ZAVT
