/*
 * Draws and pays out dropped coins and counts kills, both toward goals that hold on one level
 * each. Neither goal count rises past its limit, while the coins themselves go on being paid.
 */
#include "battlefield/spoils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/art/common.h"
#include "core/game.h"
#include "core/goals.h"

namespace oozeholm {
namespace {

void paint_spinning_coin(const Sprite& sprite, Canvas& canvas, double frame, Point at,
                         const Style& style) {
  // Half a turn over 14 frames: at frame 7 the coin is 5 higher and at its narrowest, where the
  // floor of 0.25 keeps it from vanishing.
  const double turn = std::numbers::pi * frame / sprite.frames;
  Style spun = style;
  spun.xscale *= std::max(0.25, std::abs(std::cos(turn)));
  canvas.sprite(spr_coin, 0, at - Point{0, 5 * std::sin(turn)}, spun);
}

// Larger than the coin, so that a finger can hit it.
constexpr Sprite spr_slimecoin{
    .name = "spr_slimecoin", .size = {44, 44}, .frames = 14, .paint = paint_spinning_coin};

}  // namespace

void DroppedCoin::create(Game&) {
  sprite = &spr_slimecoin;
  image_speed = 0.5;
  depth = -y;
}

void DroppedCoin::collect(Game& game) {
  Globals& globals = game.globals;
  ++globals.coins[Clan::kGreen];
  if (globals.currentlevel == kCoinGoalLevel && globals.totalcoinsgathered < kCoinGoal) {
    ++globals.totalcoinsgathered;
  }
  game.room.destroy(*this);
}

void count_kills(Game& game, Clan victim, int worth) {
  if (game.globals.currentlevel != kKillGoalLevel) return;
  if (victim == Clan::kGreen || victim == Clan::kYellow) return;
  int& killed = game.globals.totalenemieskilled;
  // The last kill may be worth more than is still needed, so the sum is cut at the goal.
  if (killed < kKillGoal) killed = std::min(killed + worth, kKillGoal);
}

}  // namespace oozeholm
