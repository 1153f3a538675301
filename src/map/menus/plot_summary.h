// What a plot slot shows of the building or mine that stands on its plot.
#pragma once

#include "platform/geometry.h"

namespace oozeholm {

class Canvas;
class PlotObject;

/// Its picture and name on the left of the slot, and how it is getting on on the right.
void draw_plot_summary(const PlotObject& thing, Point slot, Canvas& canvas);

}  // namespace oozeholm
