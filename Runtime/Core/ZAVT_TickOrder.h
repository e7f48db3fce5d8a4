#pragma once

/// Places in a hub's list of modules. Lower ticks first.
namespace GravenfoldGames::ZAVT::ZAVT_TickOrder {

inline constexpr int Input = 100;
inline constexpr int Engine = 200;
inline constexpr int Rotor = 300;
inline constexpr int Extras = 350;
inline constexpr int HubDynamics = 400;  ///< no module's: the hub's own drag and assists run here
inline constexpr int Damage = 500;

}  // namespace GravenfoldGames::ZAVT::ZAVT_TickOrder
