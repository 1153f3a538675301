/*
 * Turns the level number and the stars still missing into goals for the test player; levels up to
 * the tutorial set none.
 */
#include "support/player/ambitions.h"

#include "core/game.h"
#include "map/extras/wind_machine.h"

namespace oozeholm {

Ambitions ambitions_on(const Game& game) {
  const int level = game.globals.currentlevel;
  if (level <= kTutorialLevel) return {};
  const bool first = !game.globals.progress.star(level, 1);
  const bool second = !game.globals.progress.star(level, 2);
  // On level 5 with only the first star earned, `walls` is false while `numbers` and `play_on` are
  // true.
  return {.cards = level == 4 && first,
          .walls = level == 5 && first,
          .houses = level == 6 && first,
          .numbers = level == 5 && second,
          .camps = level % 2 == 0 && second,
          .king_fights = level == 3 && second,
          .play_on = first || second,
          .territory_to_hold = game.room.exists<WindMachine>() ? WindMachine::kTerritory : 0};
}

}  // namespace oozeholm
