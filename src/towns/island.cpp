#include "towns/island.h"

#include "core/game.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr int kResourceGoalLevel = 2;
constexpr int kCoinGoalLevel = 3;
constexpr int kCardGoalLevel = 4;
constexpr int kMostCoinsCounted = 700;

void count_on_level(Game& game, int level, int GoalCounters::*counter) {
  Island* island = game.room.first<Island>();
  if (!island || game.globals.currentlevel != level) return;
  ++(island->goals.*counter);
  arm_objective_check(game);
}

}  // namespace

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

void count_gathered_resource(Game& game) {
  count_on_level(game, kResourceGoalLevel, &GoalCounters::totalresourcesgathered);
}

void count_gathered_card(Game& game) {
  count_on_level(game, kCardGoalLevel, &GoalCounters::totalcardsgathered);
}

void count_gathered_coin(Game& game) {
  Globals& globals = game.globals;
  if (globals.currentlevel != kCoinGoalLevel) return;
  if (globals.totalcoinsgathered < kMostCoinsCounted) ++globals.totalcoinsgathered;
  arm_objective_check(game);
}

}  // namespace oozeholm
