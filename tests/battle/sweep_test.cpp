// Whole battles of every sort, fought from Begin to the banner.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battlefield/corpse.h"
#include "battlefield/structures.h"
#include "support/staged_battle.h"

namespace oozeholm {
namespace {

/// OOZEHOLM_SWEEP asks for a longer run.
std::uint32_t battles_to_fight() {
  // Text that is not a number becomes 0, and then no battle is fought.
  const char* asked = std::getenv("OOZEHOLM_SWEEP");
  return asked ? static_cast<std::uint32_t>(std::atoi(asked)) : 80;
}

// Works on its own copy of the army and takes one off for each body, which gives a count of
// survivors independent of the one the game keeps.
UnitCounts less_the_fallen(const Game& game, Clan clan, UnitCounts army) {
  for (const Corpse& corpse : game.room.all<Corpse>()) {
    // The archers in a tower's rubble were never part of the army, and lie out of depth order.
    if (corpse.depth != -corpse.y) continue;
    for (const UnitKind kind : kUnitKinds) {
      // The word "death" follows the stem directly, so a kind whose stem merely begins another's
      // does not match its bodies.
      const std::string stem = with_clan_word("obj_{}", clan).append(kUnitStems[kind]) + "death";
      army[kind] -= corpse.type_name().starts_with(stem);
    }
  }
  return army;
}

TEST(BattleSweep, EveryBattleReachesABannerThatAgreesWithItsLosses) {
  // The seed decides the whole plan and is named in the trace, so a failing battle can be fought
  // again.
  for (std::uint32_t seed = 1; seed <= battles_to_fight(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const BattlePlan plan = random_battle(seed);
    StagedBattle battle(plan);
    battle.begin();
    if (!battle.fight_to_verdict()) {
      ADD_FAILURE() << "the battle stalled";
      // A stalled battle has no verdict to compare, but the remaining seeds are still worth
      // running.
      continue;
    }

    const Globals& left = battle.globals;
    const UnitCounts& player = left.battle_counts[Clan::kGreen];
    const UnitCounts& foe = left.battle_counts[plan.enemy];
    EXPECT_EQ(player, less_the_fallen(battle, Clan::kGreen, plan.player));
    EXPECT_EQ(foe, less_the_fallen(battle, plan.enemy, plan.foe));
    // A point is given for each king lost, so it equals the kings at the start less those left.
    EXPECT_EQ(left.losepoint, plan.player[UnitKind::kKing] - player[UnitKind::kKing]);
    EXPECT_EQ(left.winpoint, plan.foe[UnitKind::kKing] - foe[UnitKind::kKing]);
    EXPECT_EQ(left.watchtower, battle.room.all<Tower>().count());
    EXPECT_EQ(left.gatewall, battle.room.all<Gate>().count());

    const int structures = left.watchtower + left.gatewall;
    // Structures belong to the home side and keep it in the battle even when its last unit has
    // fallen.
    const int player_left = head_count(player) + (plan.defending ? structures : 0);
    const int foe_left = head_count(foe) + (plan.defending ? 0 : structures);
    EXPECT_EQ(battle.won() ? foe_left : player_left, 0);
    // With nothing left on either side the home side wins: a defending player has won, an
    // attacking one has not.
    EXPECT_EQ(battle.won(), player_left > 0 || (plan.defending && foe_left == 0));
  }
}

}  // namespace
}  // namespace oozeholm
