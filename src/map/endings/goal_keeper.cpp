#include "map/endings/goal_keeper.h"

#include <utility>

#include "core/game.h"
#include "towns/army.h"
#include "towns/island.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

/// The counters, if the level is the one in play; each of them belongs to one level.
GoalCounters* counters_of(Game& game, int level) {
  Island* island = game.room.first<Island>();
  return island && game.globals.currentlevel == level ? &island->goals : nullptr;
}

}  // namespace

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
  if (std::exchange(last_, now) == now) return;

  if (GoalCounters* goals = counters_of(game, 1)) goals->totalcontrolledregions = now.towns;
  if (GoalCounters* goals = counters_of(game, 5)) {
    goals->totalguardedtowns = now.guarded_towns;
    goals->totalunits = now.units;
  }
  if (GoalCounters* goals = counters_of(game, 6)) goals->upgradedworkers = now.grown_towns;
  arm_objective_check(game);
}

void count_fallen_camp(Game& game) {
  if (GoalCounters* goals = counters_of(game, 2)) ++goals->totalgreycamps;
  arm_objective_check(game);
}

void count_battle(Game& game, bool with_king, bool won) {
  if (GoalCounters* goals = counters_of(game, 3); goals && with_king) ++goals->kingbattles;
  if (GoalCounters* goals = counters_of(game, 6); goals && won) ++goals->totalbattleswon;
}

}  // namespace oozeholm
