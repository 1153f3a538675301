// What a tap on the island selects, and the three ways in which a selection is cleared.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace oozeholm {

class Game;
class PlotObject;

/// The room point of this frame's press, unless a menu took it or the island is ignoring taps.
std::optional<Point> map_tap(const Game& game);

/// Clears the selection, and selects the army, the territory and the thing at the point. A
/// selected army of the player stays selected unless it is hit: the tap is an order for it.
void select_at(Game& game, Point tap);

/// Marks a thing in the selected territory, lights its slot and opens its buttons.
void select_thing(Game& game, PlotObject& thing);
/// Undoes that, and leaves the territory selected.
void deselect_thing(Game& game, PlotObject& thing);

/// Keeps only the territory selected, glides to its town and opens the town's buttons.
void return_to_town(Game& game);

/// Also ends share mode and the buying of units.
void deselect_all(Game& game);

}  // namespace oozeholm
