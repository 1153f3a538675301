// Turns the course of a road into road cells, and tidies up where several roads have met.
#pragma once

#include "generator/draft.h"

namespace oozeholm {

/// Leaves out the cells where there is road enough already. That can break the road.
void carve_road(Draft& draft, std::span<const Cell> course);

void tidy_plot_roads(Draft& draft);
/// Closes small gaps, and thins out what has grown too wide.
void tidy_all_roads(Draft& draft);

/// Makes one cell a road, or gives it back to the land or the ring that it was taken from.
void pave(GroundCell& cell);
void unpave(GroundCell& cell);

}  // namespace oozeholm
