// The selected territory's corner of the view: the town tab, and the column of plot slots over it.
#pragma once

#include "platform/geometry.h"

namespace oozeholm {

class Game;
class Town;

inline constexpr Point kTownTabPlace{1098, 636};  ///< In the view.
inline constexpr int kNoPlot = 0;

void open_town_tab(Game& game, Town& town);
void close_town_tab(Game& game);

/// Every other slot becomes plain.
void highlight_plot_slot(Game& game, int plot);

}  // namespace oozeholm
