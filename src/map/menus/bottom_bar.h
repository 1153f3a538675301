// The row of buttons along the bottom of the view, which belongs to whatever is selected.
#pragma once

namespace oozeholm {

class Game;
class PlotObject;
class Town;

/// Each takes the place of the buttons that were open.
void open_town_buttons(Game& game, Town& town);
void open_buttons_of(Game& game, PlotObject& thing);

/// Follows the selected thing when a site is finished, a farm is spent or a mine runs out.
void keep_bottom_bar_current(Game& game);

/// Also ends share mode and the buying of units.
void close_bottom_bar(Game& game);

}  // namespace oozeholm
