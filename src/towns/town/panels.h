// What the selected territory shows on the screen's frames: its town, and each of its free plots.
#pragma once

#include <optional>

#include "towns/town/plot.h"
#include "towns/town/town.h"

namespace oozeholm {

/// The middle of a plot's slot in the menu column, in view coordinates.
constexpr Point plot_slot_centre(int plot) { return {1129, 523.0 - 99 * (plot - 1)}; }

/// Over the town tab: the stocks, or what the work whose button is armed gives and costs.
void draw_town_panel(const Town& town, std::optional<TownWork> armed, Canvas& canvas);

/// Over the plot's slot. `armed` is previewed only while the plot is the selected one.
void draw_plot_panel(const Game& game, const PlotIcon& icon, std::optional<BuildingKind> armed,
                     Canvas& canvas);

}  // namespace oozeholm
