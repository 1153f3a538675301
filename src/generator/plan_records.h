// Writes a planned island down in the records from which every island is furnished.
#pragma once

#include "generator/island_plan.h"
#include "generator/layout.h"
#include "islands/island_records.h"

namespace oozeholm {

IslandRecords records_of(const IslandPlan& plan, std::span<const TownLink> links);

}  // namespace oozeholm
