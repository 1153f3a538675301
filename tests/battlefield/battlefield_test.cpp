/*
 * Checks single rules of the battlefield in a bare arena, with dummies in place of armies: whom a
 * clan fights, how blocks steer, how damage reaches an owner, and when sounds and goals count. A
 * test changes the state directly and then steps the game or calls the rule.
 */
#include <gtest/gtest.h>

#include "battlefield/attack_spot.h"
#include "battlefield/markers.h"
#include "battlefield/sound_throttles.h"
#include "battlefield/spoils.h"
#include "support/arena.h"

namespace oozeholm {
namespace {

using enum Clan;

TEST(Battlefield, TheEnemyIsTheLastOtherClanOnTheField) {
  Arena arena;
  arena.dummy(kRed, {});
  EXPECT_EQ(choose_enemy(arena.game, kRed), std::nullopt);
  arena.dummy(kGreen, {});
  arena.dummy(kGrey, {});
  // The dummies came in the order red, green, grey, yet green's enemy is red. The last clan is
  // therefore the last in the order of clans, not the last to arrive.
  EXPECT_EQ(choose_enemy(arena.game, kGreen), kRed);
  EXPECT_EQ(choose_enemy(arena.game, kRed), kGrey);
}

TEST(Battlefield, OverlappingBlocksSteerByRankWhateverTheirOrder) {
  Arena arena;
  Combatant& unit = arena.dummy(kGreen, {900, 165});
  // The blocks pile up on the same spot, so each call asks which of all those laid so far
  // prevails. Left overrules right, up fails to overrule left, and down overrules them all.
  const auto steered_after_laying = [&](Facing heading) {
    arena.game.room.create<SteeringBlock>(unit.position(), heading);
    steer(arena.game, unit);
    return unit.direction();
  };
  steer(arena.game, unit);
  EXPECT_EQ(unit.direction(), 270) << "the upper edge";
  EXPECT_EQ(steered_after_laying(Facing::kRight), 0);
  EXPECT_EQ(steered_after_laying(Facing::kLeft), 180);
  EXPECT_EQ(steered_after_laying(Facing::kUp), 180);
  EXPECT_EQ(steered_after_laying(Facing::kDown), 270);
}

TEST(Battlefield, AnAttackSpotPassesOnAtMostTenAStepAndEndsWithItsOwner) {
  Arena arena;
  Combatant& owner = arena.dummy(kRed, {});
  Handle spot(arena.game.room.create<AttackSpot>({}, SpotKind::kTower1, kRed, owner));
  // A hit of 11.5 leaves the spot at -1.5, but its owner loses just 10 and falls to 90. The spot
  // is back at 10 each time, so the excess is not carried into a later step.
  for (const auto& [hit, passed] : {std::pair{0.0, 0.0}, {1.5, 1.5}, {10, 10}, {11.5, 10}}) {
    owner.hp = 100;
    spot->hp -= hit;
    arena.game.step(2);
    EXPECT_EQ(owner.hp, 100 - passed);
    EXPECT_EQ(spot->hp, 10);
  }
  arena.game.room.destroy(owner);
  arena.game.step();
  // The spot is of the red clan as well, and must not keep red on the field once its owner is
  // gone.
  EXPECT_FALSE(on_field(arena.game, kRed));
}

TEST(Battlefield, AThrottledSoundPlaysOnceInItsWindow) {
  Arena arena;
  std::vector<int> played;
  for (int frame = 1; frame <= 8; ++frame) {
    request_sound(arena.game, AttackSound::kArrow);
    request_sound(arena.game, AttackSound::kArrow);
    arena.game.step();
    for (const std::string& sound : arena.game.sounds()) {
      EXPECT_EQ(sound, "sound_arrowrelease");
      played.push_back(frame);
    }
  }
  // Two requests in one frame give one sound, and steady requests are heard every third frame.
  EXPECT_EQ(played, (std::vector{1, 4, 7}));
}

TEST(Battlefield, GoalCountersMoveOnlyOnTheirLevelAndStopAtTheirGoal) {
  Arena arena;
  Globals& globals = arena.game.globals;
  globals.totalenemieskilled = 993;
  globals.totalcoinsgathered = 699;
  const auto take_coin = [&] { arena.game.room.create<DroppedCoin>({}).collect(arena.game); };

  globals.currentlevel = 4;
  take_coin();
  EXPECT_EQ(globals.totalcoinsgathered, 699);
  // One call for each clan adds three in all, from 993 to 996.
  for (const Clan clan : kClans) count_kills(arena.game, clan, 1);
  EXPECT_EQ(globals.totalenemieskilled, 996);

  globals.currentlevel = 3;
  count_kills(arena.game, kRed, 1);
  EXPECT_EQ(globals.totalenemieskilled, 996);
  take_coin();
  take_coin();
  // The second coin would make 701, so the counter stops at 700. The purse holds 3, because it
  // also takes the coin from level 4 and knows no goal.
  EXPECT_EQ(globals.totalcoinsgathered, 700);
  EXPECT_EQ(globals.coins[kGreen], 3);

  globals.currentlevel = 4;
  count_kills(arena.game, kRed, 6);
  // 996 and 6 would be 1002; the counter stops at 1000.
  EXPECT_EQ(globals.totalenemieskilled, 1000);
}

}  // namespace
}  // namespace oozeholm
