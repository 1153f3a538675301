// Repairs what thinning and tidying have broken. Armies keep to the roads, so a town that is cut
// off could never be taken.
#pragma once

#include "generator/roads/survey.h"

namespace oozeholm {

/// Paves the gaps between two centres that no road joins, or only a long way round.
void mend_road(Draft& draft, const RoadSurvey& survey, Cell from, Cell to);

/// Takes up every stretch of road that leads nowhere.
void clear_blind_roads(Draft& draft);

}  // namespace oozeholm
