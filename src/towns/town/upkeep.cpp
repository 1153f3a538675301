/*
 * Runs the part of a town's frame that needs no order from anyone. Every town counts down its
 * share hold; after that the owner decides. A green town collects a steady drip of goods, while a
 * rival's stocks are pulled toward a fixed range and its waiting armies may be called home against
 * an invader.
 */
#include "towns/town/upkeep.h"

#include <algorithm>

#include "core/game.h"
#include "towns/army.h"
#include "towns/indicators.h"
#include "towns/running_state.h"
#include "towns/sprites.h"

namespace oozeholm {
namespace {

constexpr PerGood<const Sprite*> kDripSigns{{&spr_foodbeingadded, &spr_woodbeingadded}};
constexpr PerGood<Point> kDripSignSpots{{{-32, 0}, {32, 0}}};

// During a pause the hold stays at 1 or more, which keeps send_share_trip from sending. A hold of
// 0 becomes 1 then, and is back at 0 in the first frame after the pause.
void count_share_hold(const Game& game, Town& town) {
  int& hold = town.slimeworkerhold;
  hold = map_paused(game) ? std::max(hold, 1) : std::max(hold - 1, 0);
}

void drip(Game& game, Town& town) {
  // Frames in which the map is not running are not counted, as the increment comes second. The
  // drip falls when the old count has reached kDripFrames, so one comes every kDripFrames + 1
  // running frames.
  if (!map_running(game) || town.addtotownforplayer++ < kDripFrames) return;
  town.addtotownforplayer = 0;
  for (const Good good : kGoods) {
    Stock& stock = town.stock(good);
    if (stock.predicted >= kTownCapacity) continue;
    // Measured by the predicted stock, so goods on the road keep their room.
    stock.add(std::min(kDripAmount, kTownCapacity - stock.predicted));
    game.room.create<GainIndicator>(town.position() + kDripSignSpots[good], *kDripSigns[good]);
  }
}

// Moves a stock outside the range toward its nearer end by at most kRivalClampPerFrame; one inside
// it gets 0.
void clamp(Stock& stock) {
  const int wanted = std::clamp(stock.predicted, kRivalLeastStock, kRivalMostStock);
  stock.add(std::clamp(wanted - stock.predicted, -kRivalClampPerFrame, kRivalClampPerFrame));
}

/// Of each other clan only the army nearest to the town is watched.
bool help_can_come_in_time(const Game& game, const Town& town) {
  bool invaded = false;
  for (const Clan clan : kClans) {
    if (clan == town.owner || clan == Clan::kGrey) continue;
    const Army* nearest = game.room.all<Army>(clan).nearest(town.position());
    if (!nearest || !nearest->on_island()) continue;
    // Too close in any territory is enough to call the recall off, even if another clan's army has
    // invaded.
    if (distance(nearest->position(), town.position()) <= kTooLateToRecall) return false;
    invaded = invaded || nearest->linkedtotown == town.linkedtotown;
  }
  return invaded;
}

bool guarded(const Game& game, const Town& town) {
  const auto at_home = [&](const Army& army) {
    return army.on_island() && army.linkedtotown == town.linkedtotown;
  };
  return game.room.all<Army>(town.owner).where(at_home).any();
}

bool waits_at_defence_point(const Army& army) {
  return !army.madeattackchoice && army.defencetarget && army.defencetarget->defencepoint != 0;
}

void recall_armies(Game& game, const Town& town) {
  if (!help_can_come_in_time(game, town) || guarded(game, town)) return;
  // Calls every waiting army that finds a way. One that finds none keeps its defence point.
  // Setting madeattackchoice takes the others out of this filter, so they are not ordered again in
  // the next frame.
  for (Army& army : game.room.all<Army>(town.owner).where(waits_at_defence_point)) {
    if (!army.march_to(game, town.doorstep())) continue;
    army.leave_defence_point();
    army.madeattackchoice = true;
  }
}

}  // namespace

void keep_up(Game& game, Town& town) {
  count_share_hold(game, town);
  if (town.owner == Clan::kGreen) {
    drip(game, town);
    return;
  }
  // A town that turns green later starts with a full interval.
  town.addtotownforplayer = 0;
  if (!is_rival(town.owner)) return;
  for (const Good good : kGoods) clamp(town.stock(good));
  recall_armies(game, town);
}

}  // namespace oozeholm
