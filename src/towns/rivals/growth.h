// What a rival town builds in its turn: houses, buildings on its plots, and defences.
#pragma once

#include "towns/rivals/census.h"

namespace oozeholm {

/// Three more slimes, and a house for them unless they are the first settlers.
void add_house(Game& game, Town& town);
/// Whatever the territory lacks most, on its lowest free plot.
void build_on_plot(Game& game, Town& town, const Census& census);
/// The next of two towers and the wall.
void fortify(Game& game, Town& town);

}  // namespace oozeholm
