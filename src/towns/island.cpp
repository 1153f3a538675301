/*
 * Looks up the island in the room and, through it, answers route searches and counts progress
 * toward the goals. A counted event first passes a level check, then raises its counter, then arms
 * the objective timer, so that the goals are judged with the new value. Without an island there is
 * no route and no goal counter to raise; coins are counted in the globals instead.
 */
#include "towns/island.h"

#include "core/game.h"
#include "core/goals.h"
#include "platform/fields.h"

namespace oozeholm {

void Island::describe(Fields& fields) {
  fields.add("totalcontrolledregions", goals.totalcontrolledregions);
  fields.add("totalresourcesgathered", goals.totalresourcesgathered);
  fields.add("totalgreycamps", goals.totalgreycamps);
  fields.add("kingbattles", goals.kingbattles);
  fields.add("specialbuilding", goals.specialbuilding);
  fields.add("totalcardsgathered", goals.totalcardsgathered);
  fields.add("totalunits", goals.totalunits);
  fields.add("totalguardedtowns", goals.totalguardedtowns);
  fields.add("totalbattleswon", goals.totalbattleswon);
  fields.add("upgradedworkers", goals.upgradedworkers);
}

std::optional<Path> find_route(const Game& game, Point from, Point to) {
  const Island* island = game.room.first<Island>();
  if (!island || !island->grid) return std::nullopt;
  return island->grid->shortest_path(from, to);
}

void arm_objective_check(Game& game) {
  if (Island* island = game.room.first<Island>()) island->arm(Island::kObjectiveCheckTimer, 1);
}

GoalCounters* goals_of_level(Game& game, int level) {
  Island* island = game.room.first<Island>();
  return island && game.globals.currentlevel == level ? &island->goals : nullptr;
}

// On any level but `level` this changes nothing and arms no check, so callers need not test the
// level themselves.
void count_toward_goal(Game& game, int level, int GoalCounters::*counter) {
  GoalCounters* goals = goals_of_level(game, level);
  if (!goals) return;
  ++(goals->*counter);
  arm_objective_check(game);
}

void count_gathered_resource(Game& game) {
  count_toward_goal(game, 2, &GoalCounters::totalresourcesgathered);
}

void count_gathered_card(Game& game) {
  count_toward_goal(game, 4, &GoalCounters::totalcardsgathered);
}

void count_gathered_coin(Game& game) {
  Globals& globals = game.globals;
  if (globals.currentlevel != kCoinGoalLevel) return;
  // The count stops at `kCoinGoal`, but the check is armed even for a coin past it.
  if (globals.totalcoinsgathered < kCoinGoal) ++globals.totalcoinsgathered;
  arm_objective_check(game);
}

}  // namespace oozeholm
