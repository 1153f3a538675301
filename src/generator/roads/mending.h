// Makes one net of the roads. Armies keep to them, so a town that is cut off could never be taken.
#pragma once

#include "generator/roads/survey.h"

namespace oozeholm {

/// Joins every town and plot that is cut off by the fewest new road cells, and takes up the scraps
/// of road that are then still apart.
void mend_roads(Draft& draft, const std::vector<TownPlan>& towns, const RoadSurvey& survey);

}  // namespace oozeholm
