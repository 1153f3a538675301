/*
 * Plays the tutorial level from an empty directory in two ways: a player carries it to a win that
 * must outlast a relaunch, and a fixture runs its home town by taps. The fixture's helpers hand
 * their deeds to one retry loop that keeps the map running between tries. Each step of the long
 * test relies on the town as the earlier steps left it.
 */
#include <gtest/gtest.h>

#include "support/player/orders.h"
#include "support/player/player.h"
#include "towns/buildings/building.h"
#include "towns/buildings/mine.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

TEST(FirstSteps, ANewcomerWinsLevelOneAndFindsLevelTwoOpenAfterARelaunch) {
  TempDir files;
  {
    // The inner scope ends this game before the next one opens the same files, so the win has to
    // come back from disk.
    TestGame game(files);
    Player player(game);
    player.start_level(kTutorialLevel);
    ASSERT_EQ(player.play(15 * kFramesPerMinute).outcome, Outcome::kWon);
  }
  TestGame game(files);
  EXPECT_TRUE(game.globals.progress.star(kTutorialLevel, 1));
  Player(game).start_level(2);
  EXPECT_EQ(game.room_id(), island_room(2));
}

/// The home town of level 1, run by taps with no regard for the advice.
class HomeTown : public testing::Test {
 protected:
  HomeTown() {
    player.start_level(kTutorialLevel);
    town = town_of(game, 1);
  }

  /// Lets the map run until the deed succeeds, for five minutes at most.
  bool eventually(const std::function<bool()>& deed) {
    // The deed is tried before the wait, so one that succeeds at once costs no map time. It may
    // run 300 times, so a failed try must not spoil the next.
    for (int seconds = 0; seconds < 300; ++seconds) {
      if (deed()) return true;
      hands.run_map();
      hands.wait(kFramesPerSecond);
    }
    return false;
  }

  bool improve(TownWork work) {
    return eventually([&] { return by_taps::improve(hands, *town, work); });
  }

  /// Null unless it is finished, and at work if it has any.
  const Building* put_up(BuildingKind kind) {
    const auto build = [&] {
      for (const PlotIcon& plot : game.room.all<PlotIcon>()) {
        if (by_taps::build(hands, plot, kind)) return true;
      }
      return false;
    };
    if (!eventually(build)) return nullptr;
    const auto ours = [](const Building& each) { return each.owner == Clan::kGreen; };
    // Takes the first green building of this kind, which is sure to be the new one only if the
    // clan had none before.
    const Building* building = game.room.all<Building>(kind).where(ours).first();
    const auto is_ready = [&] {
      return building->in_service() && (building->busy() || !building->takes_workers());
    };
    // The null check has to come first, because is_ready dereferences the pointer.
    return building && eventually(is_ready) ? building : nullptr;
  }

  bool pull_down(const Building& building) {
    // Taken before the sale, as the reference may not outlive the building; the wait ends once the
    // handle is empty.
    const Handle<const Building> standing(building);
    return by_taps::sell(hands, building) && eventually([&] { return !standing; });
  }

  TempDir files;
  TestGame game{files};
  Player player{game};
  Hands& hands = player.hands();
  const Town* town = nullptr;
};

TEST_F(HomeTown, TapsAloneBuildStaffEarnGrowFortifyAndSell) {
  using enum BuildingKind;
  for (const BuildingKind kind : {kBarracks, kArchery}) {
    ASSERT_TRUE(pull_down(*game.room.all<Building>(kind).nearest(town->position())));
  }
  ASSERT_TRUE(put_up(kFarm));
  ASSERT_TRUE(by_taps::add_worker(hands, *game.room.all<Mine>().nearest(town->position())));
  ASSERT_TRUE(improve(TownWork::kHouse) && improve(TownWork::kHouse));
  ASSERT_TRUE(by_taps::add_collector(hands, *town));
  ASSERT_TRUE(put_up(kWoodCamp));
  ASSERT_TRUE(improve(TownWork::kWatchtower) && improve(TownWork::kGatewall));

  // More than the top-up alone could bring in that time.
  EXPECT_TRUE(eventually([&] { return town->can_pay({180, 180}); }));
  EXPECT_EQ(town->townlevel, 3);
  EXPECT_TRUE(town->drawgatewall && town->drawwatchtower == 1);

  for (const BuildingKind kind : {kMarket, kShrine, kBarracks, kArchery}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Both counts are read before building starts, so the market must lift the coins above what
    // they were before it was put up.
    const int coins = game.globals.coins[Clan::kGreen];
    const int cards = game.globals.cards[Clan::kGreen].total;
    const Building* building = put_up(kind);
    ASSERT_TRUE(building);
    EXPECT_TRUE(eventually([&] {
      if (kind == kMarket) return game.globals.coins[Clan::kGreen] > coins;
      return kind != kShrine || game.globals.cards[Clan::kGreen].total > cards;
    }));
    ASSERT_TRUE(pull_down(*building));
  }
}

}  // namespace
}  // namespace oozeholm
