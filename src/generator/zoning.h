// Cuts the land into territories of about equal size.
#pragma once

#include "generator/draft.h"
#include "generator/layout.h"

namespace oozeholm {

class Random;

/// Each column of the layout is a band of the room, whose land its territories share from the top
/// down. Now and then a cell at the southern tip is left over, in no territory.
void zone_territories(Draft& draft, const IslandLayout& layout, Random& random);

}  // namespace oozeholm
