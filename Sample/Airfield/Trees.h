#pragma once

#include "Sample/Airfield/Scenery.h"

namespace GravenfoldGames::ZAVT::Sample {

/// Woods, and rows of trees between the fields. They keep clear of the airfield, the roads, the village and the lake.
void PlantTrees(Scenery& scenery);

}  // namespace GravenfoldGames::ZAVT::Sample
