#pragma once

#include "Sample/Airfield/Scenery.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Hangars, tower, the terminal with its roof to land on, fuel tanks and the windsock.
void PlaceAirfieldBuildings(Scenery& scenery);

void PlaceVillage(Scenery& scenery);

}  // namespace GravenfoldGames::ZAVT::Sample
