/*
 * Checks the computer-played towns one decision at a time: income, houses, the choice of building,
 * fortifying, sharing, recruiting and selling off. A last test lets a rival play alone for twenty
 * minutes. RedLand sets up the red town with buildings already standing, and most decisions are
 * called directly, without waiting for a turn. Where a decision draws at random, a test repeats it
 * from the same state and compares the set of results with the set allowed, which shows missing
 * outcomes as well as forbidden ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/small_island.h"
#include "towns/indicators.h"
#include "towns/rivals/growth.h"
#include "towns/rivals/recruitment.h"
#include "towns/rivals/sell_off.h"
#include "towns/rivals/turn.h"
#include "towns/town/construction_site.h"
#include "towns/town/ownership.h"

namespace oozeholm {
namespace {

using enum BuildingKind;
using Kinds = std::vector<BuildingKind>;

// An island seen from red's town 2, with references through which a test sets its coins and army
// count directly. The standing buildings fill the plots from the highest number down, so the low
// ones stay free and a later entry has a lower plot.
struct RedLand : SmallIsland {
  explicit RedLand(std::uint32_t seed = 1, const Kinds& standing = {}) : SmallIsland(seed) {
    for (int number = kMostPlots; const BuildingKind kind : standing) building(2, number--, kind);
  }

  Town& red = town(2);
  int& coins = game.globals.coins[Clan::kRed];
  int& armies = game.globals.currentarmycount[Clan::kRed];
};

class Rival : public testing::Test, public RedLand {};

TEST_F(Rival, ATurnWaitsForTheMapToRunAndOnlyRivalsTakeThem) {
  start_rival_turns(game);
  EXPECT_FALSE(town(1).armed(Town::kTurn));
  // The grey town gets a timer by hand. It runs out and is not set again, so a timer alone does
  // not make a town a rival.
  town(3).arm(Town::kTurn, 1);
  pause();
  // The 400 paused frames bring no turn and the first running one does. The next is then due in
  // 210 to 360 frames.
  game.step(400);
  EXPECT_EQ(red.addincomes, 0);
  run();
  game.step();
  EXPECT_EQ(red.addincomes, 1);
  EXPECT_GE(red.frames_left(Town::kTurn), 210);
  EXPECT_LE(red.frames_left(Town::kTurn), 360);
  EXPECT_TRUE(red.armed(Town::kSellOff));
  EXPECT_FALSE(town(3).armed(Town::kTurn));
}

TEST_F(Rival, EveryThirdTurnTopsUpAShortStockAndTheFifthStagnantOneDoublesIt) {
  // A turn is noted when it changes the food, so six entries for 18 turns also say that the turns
  // between brought nothing. Turns 3, 6, 9 and 12 give 20, turn 15 gives 40, and turn 18 is back
  // at 20.
  std::vector<int> incomes;
  for (int turn = 1; turn <= 18; ++turn) {
    // The turn before an income sees 40, and 20 have left when the income comes.
    const int food = turn % 3 == 0 ? 20 : 40;
    set_stocks(red, food, 60);
    take_turn(game, red);
    if (red.townslimefood.held != food) incomes.push_back(red.townslimefood.held - food);
    EXPECT_EQ(red.townslimeresources.predicted, 60);
  }
  EXPECT_EQ(incomes, (std::vector{20, 20, 20, 20, 40, 20}));
}

TEST(RivalHouse, TopsUpTheCollectors) {
  struct Case {
    int level, population, collectors;
    int new_level, new_collectors;
  };
  for (const Case& each : {Case{1, 0, 0, 1, 1}, Case{1, 3, 1, 2, 1}, Case{2, 6, 1, 3, 2},
                           Case{4, 12, 0, 5, 3}, Case{6, 18, 9, 7, 9}}) {
    RedLand land;
    Town& town = land.red;
    town.predictedtownlevel = each.level;
    town.totalslimeworkersfree = each.population;
    town.slimeresourcecolletors = each.collectors;
    add_house(land.game, town);
    EXPECT_EQ(town.predictedtownlevel, each.new_level);
    EXPECT_EQ(town.slimeresourcecolletors, each.new_collectors);
    // Three slimes join at once, and new collectors are taken out of the workers. For {2, 6, 1}
    // one collector is added, which leaves 2 + 3 - 1 = 4 workers.
    EXPECT_EQ(town.slimeworkers, 2 + 3 - (each.new_collectors - each.collectors));
    EXPECT_EQ(town.townslimefood.predicted, 70);
    // The first case pays and gets its slimes like the others, but its level stays at 1 and no
    // site appears.
    EXPECT_EQ(land.count<ConstructionSite>(), each.new_level - each.level);
  }
}

TEST(RivalBuilding, IsWhatTheTerritoryLacks) {
  // The built set holds the kinds that the draw may give for what stands and whether there are
  // trees. The flag marks cases where a wood camp's food is charged whatever is built; both lack
  // trees and a wood camp.
  struct Case {
    Kinds standing;
    bool trees;
    std::set<BuildingKind> built;
    bool at_wood_camp_price = false;
  };
  const Case cases[]{
      {{kMarket}, true, {kFarm}},
      {{kFarm}, true, {kWoodCamp}},
      {{kFarm}, false, {kBarracks}, true},
      {{kFarm, kArchery}, false, {kMarket, kShrine}, true},
      {{kFarm, kWoodCamp}, true, {kBarracks, kArchery}},
      {{kFarm, kWoodCamp, kBarracks}, true, {kMarket}},
      {{kFarm, kWoodCamp, kBarracks, kMarket}, true, {kArchery, kMarket, kShrine}},
      {{kFarm, kWoodCamp, kArchery, kMarket}, true, {kBarracks, kMarket, kShrine}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    RedLand land(1, each.standing);
    land.plot(2, 1)->availableresourcesonplot = each.trees;
    // One census serves the 30 attempts, because each starts with fresh stocks and ends by giving
    // the plot back.
    const Census census = take_census(land.game, land.red, Counting::kAll);
    std::set<BuildingKind> built;
    for (int attempt = 0; attempt < 30; ++attempt) {
      land.set_stocks(land.red, 100, 100);
      // Saved first, since building removes the icon. The building nearest to it is then the new
      // one on plot 1, not one of those on the higher plots.
      const Point site = land.plot(2, 1)->position() + kBuildingOffset;
      build_on_plot(land.game, land.red, census);
      Building& building = *land.game.room.all<Building>().nearest(site);
      ASSERT_EQ(building.plot, 1);
      built.insert(building.kind);
      const Cost cost = kBuildingCosts[each.at_wood_camp_price ? kWoodCamp : building.kind];
      EXPECT_EQ(land.red.townslimefood.held, 100 - cost.food);
      building.give_plot_back(land.game, Clan::kRed);
    }
    EXPECT_EQ(built, each.built);
  }
}

TEST_F(Rival, BuildsBesideACampAndFortifiesTowersFirst) {
  make_camp(game, plot(2, 1)->position(), red, 1, 0, false);
  build_on_plot(game, red, {});
  EXPECT_EQ(game.room.first<Building>()->plot, 2);

  set_stocks(red, 170, 170);
  // The fourth call finds nothing left to build. Two towers at 30 food and 40 resources and a
  // gatewall at 55 and 60 come to 115 and 140, which leaves 55 and 30 of the 170.
  for (int turn = 0; turn < 4; ++turn) fortify(game, red);
  std::vector<Point> spots;
  for (const auto& site : game.room.all<ConstructionSite>()) {
    spots.push_back(site.position() - red.position());
  }
  EXPECT_EQ(spots, (std::vector<Point>{{26, 11}, {-25, 11}, {0, 0}}));
  EXPECT_EQ(red.townslimefood.held, 55);
  EXPECT_EQ(red.townslimeresources.held, 30);
}

TEST_F(Rival, SharesItsPlentyWithSmallerTownsOfItsClan) {
  using enum Sharing;
  struct Case {
    Cost own, theirs;
    Sharing before, after;
    int their_level = 2;
  };
  // Sharing of a good starts at 60; with 59 of one good, just the other is sent. Food sharing
  // already under way goes on at 50. In the last case the partner has level 3, the same as red,
  // and sharing ends although its stocks are low.
  const Case cases[]{
      {{60, 60}, {20, 20}, kNothing, kBoth},      {{60, 59}, {20, 20}, kNothing, kFood},
      {{59, 60}, {20, 20}, kNothing, kResources}, {{50, 40}, {20, 20}, kFood, kFood},
      {{90, 90}, {20, 99}, kBoth, kFood},         {{90, 50}, {99, 20}, kFood, kFood},
      {{90, 90}, {90, 20}, kBoth, kNothing},      {{70, 70}, {99, 99}, kBoth, kNothing},
      {{90, 90}, {20, 20}, kBoth, kNothing, 3},
  };
  hand_over(game, town(3), Clan::kRed);
  red.predictedtownlevel = 3;
  // Slot 0 leads to the player's town, so the policy must leave its status alone.
  red.sharing[0].status = kResources;
  for (const Case& each : cases) {
    set_stocks(red, each.own.food, each.own.resources);
    set_stocks(town(3), each.theirs.food, each.theirs.resources);
    town(3).predictedtownlevel = each.their_level;
    red.sharing[1].status = each.before;
    set_share_policy(red);
    EXPECT_EQ(red.sharing[1].status, each.after) << &each - cases;
  }
  EXPECT_EQ(red.sharing[0].status, kResources);
}

TEST(RivalRecruits, ComeInTheNumbersThatRoomCoinsAndCapsAllow) {
  // The armies are complete ones, with the slimes from before included. Those slimes take up room:
  // 91 leave 8, filled for instance by 4 slimes and 4 slingers. With 39 coins nothing is recruited
  // and the army stays as it was.
  struct Case {
    Kinds standing;
    bool resource_income;
    int coins;
    int slimes_before;
    /// Slime, medium, heavy, spear, archer, slinger, big: each army that the draws can give.
    std::set<std::array<int, 8>> armies;
  };
  const Case cases[]{
      {{kBarracks}, true, 100, 0, {{60}, {0, 50}, {0, 0, 30}, {0, 0, 0, 0, 0, 0, 6}}},
      {{kBarracks, kArchery}, false, 40, 0, {{20, 0, 0, 0, 0, 10}, {0, 0, 0, 0, 0, 8, 3}}},
      // Both halves share the room of 8, so a big slime and four slingers make the army 103.
      {{kBarracks, kArchery}, false, 200, 91, {{95, 0, 0, 0, 0, 4}, {91, 0, 0, 0, 0, 4, 1}}},
      {{kArchery}, true, 40, 21, {{21, 0, 0, 20}}},
      {{kArchery}, true, 40, 22, {{22, 0, 0, 20}, {22, 0, 0, 0, 20}, {22, 0, 0, 0, 0, 40}}},
      {{kBarracks}, true, 39, 5, {{5}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    RedLand land(1, each.standing);
    Army& army = make_army(land.game, {600, 100}, Clan::kRed);
    std::set<std::array<int, 8>> armies;
    for (int attempt = 0; attempt < 40; ++attempt) {
      // Army, coins and stocks go back to the same state, so the 40 attempts differ by their
      // draws.
      army.units = {{each.slimes_before, 0, 0, 0, 0, 0, 0, 0}};
      land.coins = each.coins;
      land.set_stocks(land.red, 10, 10);
      recruit(land.game, land.red, each.resource_income);
      armies.insert(army.units.values);
      // Recruiting must not push a town that has just 10 of each good below zero.
      EXPECT_GE(std::min(land.red.townslimefood.held, land.red.townslimeresources.predicted), 0);
    }
    EXPECT_EQ(armies, each.armies);
  }
}

TEST_F(Rival, RaisesAnArmyOnlyAtABuildingAndWithinItsCap) {
  // An empty army far from the town. It has to stay empty, so recruits may not simply join
  // whichever army has room.
  const Army& sentinel = make_army(game, {600, -2000}, Clan::kRed);
  make_army(game, {600, 100}, Clan::kRed, {{99, 0, 0, 0, 0, 0, 0, 0}});
  armies = 1;
  coins = 500;
  // The count claims a barracks but none stands, so there is no place to raise an army.
  red.barracksinzone = 1;
  recruit(game, red, false);
  EXPECT_EQ(armies, 1);

  building(2, 1, kArchery);
  building(2, 4, kBarracks);
  const Point lowest = building(2, 3, kBarracks).position();
  // At its cap of one army the rival spends no coins. With a cap of two the new army appears at
  // the barracks on plot 3, not at the one on plot 4 or at the archery on plot 1.
  game.globals.maxarmycount[Clan::kRed] = 1;
  recruit(game, red, false);
  EXPECT_EQ(coins, 500);

  game.globals.maxarmycount[Clan::kRed] = 2;
  recruit(game, red, false);
  EXPECT_EQ(armies, 2);
  EXPECT_EQ(game.room.first<RecruitIndicator>()->slimearmyicon->position(), lowest);
  EXPECT_EQ(sentinel.size(), 0);
}

TEST(RivalSellOff, MarksTheSurplusForThePlotCount) {
  struct Case {
    int plots;
    Kinds standing;
    bool mine;
    Kinds marked;
  };
  // The same buildings can be surplus or not: on three plots both markets go, on four just one,
  // and of two wood camps the second goes too once the town has a mine.
  const Case cases[]{
      {2, {kFarm, kFarm}, false, {}},
      {3, {kMarket, kMarket, kFarm}, false, {kMarket, kMarket}},
      {4, {kMarket, kMarket, kShrine}, false, {kMarket, kShrine}},
      {5, {kShrine, kShrine, kBarracks, kArchery, kArchery}, false, {kShrine, kArchery}},
      {5, {kWoodCamp, kWoodCamp}, false, {kWoodCamp}},
      {5, {kWoodCamp, kWoodCamp}, true, {kWoodCamp, kWoodCamp}},
  };
  for (const Case& each : cases) {
    RedLand land(1, each.standing);
    land.red.totalbuildingplots = each.plots;
    if (each.mine) make_mine(land.game, {600, 50}, land.red, 5, {});
    // Run twice, so that buildings already on sale do not lead to marks beyond the list.
    sell_off(land.game, land.red);
    sell_off(land.game, land.red);
    Kinds marked;
    for (const Building& building : land.game.room.all<Building>()) {
      if (building.beingsold) marked.push_back(building.kind);
    }
    EXPECT_EQ(marked, each.marked) << &each - cases;
  }

  // Of two markets the one built last goes, and the one that stood before it keeps working.
  RedLand land(1, {kMarket, kMarket});
  land.red.totalbuildingplots = kMostPlots;
  sell_off(land.game, land.red);
  std::vector<int> plots_on_sale;
  for (const Building& building : land.game.room.all<Building>()) {
    if (building.beingsold) plots_on_sale.push_back(building.plot);
  }
  // RedLand puts the first market on plot kMostPlots and the second on the one below, so this is
  // the later of the two.
  EXPECT_EQ(plots_on_sale, std::vector{kMostPlots - 1});
}

TEST(RivalAlone, GrowsBuildsEarnsAndRecruitsInTwentyMinutes) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    RedLand land(seed);
    if (seed != 1) land.mine(2);
    start_rival_turns(land.game);
    // The books are checked once a second, not once a frame, so a failure names the second in
    // which it came up.
    for (int second = 0; second < 20 * 60; ++second) {
      land.game.step(kFramesPerSecond);
      ASSERT_EQ(accounting_fault(land.game, land.red), "") << second;
    }
    EXPECT_GE(land.red.townlevel, 4);
    EXPECT_GE(land.count<Building>(), 3);
    // An assertion rather than an expectation, because the next line reads the first army.
    ASSERT_GT(land.armies, 0);
    EXPECT_GE(land.game.room.first<Army>()->size(), 20);
  }
}

}  // namespace
}  // namespace oozeholm
