// Raises an island from the sea: its land, the islets around it and their coasts.
#pragma once

#include "generator/draft.h"
#include "generator/layout.h"

namespace oozeholm {

class Random;

/// Only sea, coast, islets and land, which is in no territory yet.
Draft shape_terrain(const IslandLayout& layout, Random& random);

}  // namespace oozeholm
