// The commands that the bottom bar offers for a town, a free plot, a building or a mine.
#pragma once

#include "map/menus/command.h"

namespace oozeholm {

class PlotObject;
class Town;

/// From the bar's first slot on.
std::vector<Command> commands_for(Town& town);
/// None for a thing that has no buttons. They depend on its present state.
std::vector<Command> commands_for(PlotObject& thing);

}  // namespace oozeholm
