/*
 * Counts the green towns and units, the red armies and the win and loss points in every unpaused
 * end step, and compares them with the count before. A difference refreshes the counters of the
 * level in play and arms the objective check. Fallen camps and battles are single events that no
 * census can show, so the two free functions add them as they happen.
 */
#include "map/endings/goal_keeper.h"

#include <utility>

#include "core/game.h"
#include "towns/army.h"
#include "towns/island.h"
#include "towns/town/town.h"

namespace oozeholm {

GoalKeeper::Census GoalKeeper::Census::of(const Game& game) {
  Census census{.winpoint = game.globals.winpoint, .losepoint = game.globals.losepoint};
  for (const Town& town : game.room.all<Town>()) {
    if (town.owner != Clan::kGreen) continue;
    ++census.towns;
    if (town.drawgatewall && town.drawwatchtower == kMostWatchtowers) ++census.guarded_towns;
    if (town.townlevel == kHighestTownLevel) ++census.grown_towns;
  }
  for (const Army& army : game.room.all<Army>(Clan::kGreen)) census.units += head_count(army.units);
  census.red_armies = game.room.all<Army>(Clan::kRed).count();
  return census;
}

void GoalKeeper::end_step(Game& game) {
  if (game.globals.paused != 0) return;
  const Census now = Census::of(game);
  // The exchange stores the new census as it compares; `last_` starts empty, so the first count
  // differs and fills the counters.
  if (std::exchange(last_, now) == now) return;

  if (GoalCounters* goals = goals_of_level(game, 1)) goals->totalcontrolledregions = now.towns;
  if (GoalCounters* goals = goals_of_level(game, 5)) {
    goals->totalguardedtowns = now.guarded_towns;
    goals->totalunits = now.units;
  }
  if (GoalCounters* goals = goals_of_level(game, 6)) goals->upgradedworkers = now.grown_towns;
  arm_objective_check(game);
}

void count_fallen_camp(Game& game) { count_toward_goal(game, 2, &GoalCounters::totalgreycamps); }

void count_battle(Game& game, bool with_king, bool won) {
  if (with_king) count_toward_goal(game, 3, &GoalCounters::kingbattles);
  if (won) count_toward_goal(game, 6, &GoalCounters::totalbattleswon);
}

}  // namespace oozeholm
