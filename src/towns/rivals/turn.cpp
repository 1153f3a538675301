/*
 * Runs a rival town on a timer that each turn arms again. A turn counts toward the next income and
 * takes a census, then by even chance either builds and sets sharing, or sets sharing and
 * recruits. The sell-off is left to a second timer. `start_rival_turns` sets the first turns
 * going.
 */
#include "towns/rivals/turn.h"

#include "towns/rivals/growth.h"
#include "towns/rivals/recruitment.h"
#include "towns/running_state.h"

namespace oozeholm {
namespace {

void take_income(Stock& stock, Stagnation& stagnation) {
  const bool short_of_it = stock.predicted < kRivalPlenty;
  if (short_of_it) stock.add(kRivalIncome);
  // True when the stock, with this income added, only equals what the previous turn noted.
  // `kStagnantIncomesForBonus` such incomes in a row bring a second helping; any other income
  // starts the run again.
  const bool stagnant = short_of_it && stock.predicted == stagnation.last_seen;
  stagnation.incomes = stagnant ? stagnation.incomes + 1 : 0;
  if (stagnation.incomes < kStagnantIncomesForBonus) return;
  stock.add(kRivalIncome);
  stagnation.incomes = 0;
}

void count_turn(Town& town) {
  const bool income = ++town.addincomes >= kTurnsPerIncome;
  if (income) town.addincomes = 0;
  for (const Good good : kGoods) {
    if (income) take_income(town.stock(good), town.stagnation[good]);
    // Noted on every turn, not just those with income, so an income is compared with the turn
    // right before it.
    town.stagnation[good].last_seen = town.stock(good).predicted;
  }
}

void build_something(Game& game, Town& town, const Census& census) {
  // Both goods must be plentiful, whatever is then built.
  if (!town.can_pay({kRivalPlenty, kRivalPlenty})) return;
  if (game.random.up_to(1) == 1) {
    if (town.slimeworkers > 0) build_on_plot(game, town, census);
  } else if (town.predictedtownlevel < kHighestTownLevel) {
    add_house(game, town);
  } else {
    fortify(game, town);
  }
}

/// A town helps a smaller one with what it has more of, if that is plenty.
Sharing policy_toward(const Town& town, const Town& partner, Sharing present) {
  if (partner.predictedtownlevel >= town.predictedtownlevel) return Sharing::kNothing;
  const auto lead = [&](Good good) {
    return town.stock(good).held - partner.stock(good).predicted;
  };
  const int food = lead(Good::kFood);
  const int resources = lead(Good::kResources);
  if (food == 0 || resources == 0 || (food < 0 && resources < 0)) return Sharing::kNothing;

  const bool spares_food = food > 0 && town.townslimefood.held >= kRivalPlenty;
  const bool spares_resources = resources > 0 && town.townslimeresources.held >= kRivalPlenty;
  if (spares_food) return spares_resources ? Sharing::kBoth : Sharing::kFood;
  // A lead without plenty in either good keeps the present status, so sharing need not stop as
  // soon as a stock dips below `kRivalPlenty`.
  return spares_resources ? Sharing::kResources : present;
}

}  // namespace

void set_share_policy(Town& town) {
  if (town.predictedtownlevel < kLowestSharingLevel) return;
  for (ShareSlot& slot : town.sharing) {
    if (!slot.partner || slot.partner->owner != town.owner) continue;
    slot.status = policy_toward(town, *slot.partner, slot.status);
  }
}

void schedule_turn(Game& game, Town& town) {
  town.arm(Town::kTurn, game.random.between(kShortestTurnFrames, kLongestTurnFrames));
}

void start_rival_turns(Game& game) {
  for (Town& town : game.room.all<Town>()) {
    if (is_rival(town.owner)) schedule_turn(game, town);
  }
}

void take_turn(Game& game, Town& town) {
  // Returns without arming the timer, so a town that no rival owns takes no further turns until
  // one is scheduled.
  if (!is_rival(town.owner)) return;
  if (map_paused(game)) {
    // Tries again a frame later, before anything is counted, so a pause brings no income.
    town.arm(Town::kTurn, 1);
    return;
  }
  count_turn(town);
  const Census census = take_census(game, town, Counting::kAll);
  schedule_turn(game, town);

  const bool recruits = game.random.up_to(1) == 1;
  if (!recruits) build_something(game, town, census);
  set_share_policy(town);
  if (recruits) recruit(game, town, census[BuildingKind::kWoodCamp] > 0);
  town.arm(Town::kSellOff, 1);
}

}  // namespace oozeholm
