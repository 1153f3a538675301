/*
 * Plays the economy of a small island frame by frame and compares stocks, workers, coins and cards
 * with sums worked out by hand. The fixture is itself the island, so a test places a building,
 * sends workers, steps the game and reads the town's fields directly. A stock has two figures:
 * held is what lies in the town, while predicted also moves with what has been ordered or is on
 * its way. The last test drops the hand-made sums, gives random orders and asks accounting_fault
 * about both of the player's towns after each frame.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "ground/layers.h"
#include "support/small_island.h"
#include "towns/buildings/wood_camp.h"
#include "towns/orders.h"
#include "towns/town/ownership.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

using enum BuildingKind;

class Economy : public testing::Test, public SmallIsland {
 protected:
  /// Has the player's two workers at work there.
  void staff(Workplace& workplace) {
    while (add_worker(game, workplace)) continue;
    // The walk takes time, so this waits up to 300 frames for both to arrive. A failed assertion
    // leaves this helper but not the test that called it.
    ASSERT_TRUE(game.step_until([&] { return workplace.slimeworkers == 2; }, 300));
  }
  /// Without the drip, which would blur the sums.
  void step_dry(int frames) {
    // The body runs before the step, so the town's drip counter enters each frame at zero and
    // never gets to the frame in which it would pay.
    for (int frame = 0; frame < frames; ++frame, game.step()) home.addtotownforplayer = 0;
  }
  // Steps one frame before it looks, so a call also moves the game on. Nullopt means that no
  // symbol stands in the room.
  std::optional<Trouble> warning() {
    game.step();
    const WarningSymbol* symbol = game.room.first<WarningSymbol>();
    return symbol ? std::optional(symbol->trouble) : std::nullopt;
  }

  Town& home = town(1);
};

TEST_F(Economy, WhatCannotBePaidOrPlacedIsRefused) {
  make_camp(game, plot(1, 3)->position(), home, 3, 0, false);
  // Each figure is one short of a price: a barracks needs 60 food and a market 40 resources, while
  // 59 food would cover the market's 50.
  set_stocks(home, 59, 39);
  EXPECT_EQ(refusal_to_build(game, *plot(1, 1), kBarracks), Refusal::kNotEnoughFood);
  EXPECT_EQ(refusal_to_build(game, *plot(1, 1), kMarket), Refusal::kNotEnoughResources);
  EXPECT_EQ(refusal_to_build(game, *plot(1, 2), kWoodCamp), Refusal::kNoTrees);
  EXPECT_EQ(refusal_to_build(game, *plot(1, 3), kFarm), Refusal::kCampOnPlot);
  EXPECT_EQ(refusal_to_build(game, *plot(2, 1), kFarm), Refusal::kNotYours);
  // A refused order returns null and charges nothing, so the 59 food are still there.
  EXPECT_EQ(build(game, *plot(1, 1), kShrine), nullptr);
  EXPECT_EQ(home.townslimefood.held, 59);
}

TEST_F(Economy, ABarracksIsBuiltByItsWorkerWhoThenGoesHome) {
  pause();
  // Taken before the order, because the plot's icon is gone once the building has its place.
  const Point site = plot(1, 2)->position() + kBuildingOffset;
  const Building& barracks = *build(game, *plot(1, 2), kBarracks);
  game.step(20);
  EXPECT_EQ(barracks.position(), site);
  EXPECT_EQ(plot(1, 2), nullptr);
  // The order is on the books although the game is paused: 60 of 100 food are off the predicted
  // stock and the builder is off the town's count, yet no Worker walks until the map runs.
  EXPECT_EQ(home.townslimefood.predicted, 40);
  EXPECT_EQ(home.slimeworkers, 1);
  EXPECT_EQ(count<Worker>(), 0);

  run();
  ASSERT_TRUE(game.step_until([&] { return barracks.slimeworkers == 1; }, 200));
  // The work takes 450 frames from the builder's arrival. After 449 the barracks is unfinished;
  // the next step completes it, adds it to the town's barracks and puts the builder back in the
  // town's count. The Worker itself may still be walking, hence the 200 frames before the last
  // check.
  game.step(449);
  EXPECT_FALSE(barracks.completebuilding);
  game.step();
  EXPECT_TRUE(barracks.completebuilding);
  EXPECT_EQ(barracks.buildtime, 0);
  EXPECT_EQ(home.barracksinzone, 1);
  EXPECT_EQ(home.slimeworkers, 2);
  game.step(200);
  EXPECT_EQ(count<Worker>(), 0);
}

TEST_F(Economy, AFarmFeedsItsTownUntilItIsSpentAndCanBeReplenished) {
  auto& farm = building<Farm>(1, 2, kFarm);
  EXPECT_EQ(warning(), Trouble::kNoWorker);
  staff(farm);
  // A supply of 27 is small enough to run out within the test. It is set once both workers are in,
  // so that the 225 frames start from a known count.
  farm.totalslimefoodcounter = 0;
  farm.totalstartingslimefood = 27;
  game.step(225);
  EXPECT_EQ(farm.slimefood, 10);
  EXPECT_EQ(warning(), std::nullopt);
  EXPECT_EQ(refusal_to_replenish(game, farm), Refusal::kNotExhausted);

  step_dry(1000);
  // The 100 from the start and the whole supply of 27.
  EXPECT_EQ(home.townslimefood.held, 127);
  EXPECT_EQ(warning(), Trouble::kFarmExhausted);
  EXPECT_TRUE(replenish(game, farm));
  // Replenishing costs 20 resources, 100 down to 80, and gives the farm a new supply. The
  // exhausted warning then makes way for the one about the missing collector.
  EXPECT_EQ(farm.totalstartingslimefood, 440);
  EXPECT_EQ(home.townslimeresources.held, 80);
  remove_collector(home);
  EXPECT_EQ(warning(), Trouble::kNoCollector);
}

TEST_F(Economy, CollectorsFillTheTownAndNoMore) {
  auto& farm = building<Farm>(1, 2, kFarm);
  farm.slimefood = 60;
  // The town has room for 25 of the farm's 60 food: 175 + 25 is the capacity of 200, and 35 stay
  // at the farm. The collector then waits at home, free, instead of setting out again.
  set_stocks(home, 175, 0);
  step_dry(1000);
  EXPECT_EQ(home.townslimefood.held, 200);
  EXPECT_EQ(farm.slimefood, 35);
  EXPECT_EQ(home.slimeresourcecolletorsfree, 1);
}

TEST_F(Economy, AWoodCampTurnsEveryTreeOfItsZoneIntoAStumpAndFiveResources) {
  game.globals.currentlevel = 2;
  auto& camp = building<WoodCamp>(1, 1, kWoodCamp);
  staff(camp);
  // Positions are copied because the trees themselves are gone when the stumps are compared with
  // them.
  std::vector<Point> standing;
  for (const Tree& tree : game.room.all<Tree>()) standing.push_back(tree.position());
  ASSERT_EQ(standing.size(), kTreesPerZone);
  EXPECT_EQ(game.room.tiles.layers().at(kTreeDepth).tiles.size(), 2u * kTreesPerZone);

  step_dry(2000);
  EXPECT_EQ(count<Tree>(), 0);
  for (const Point at : standing) EXPECT_EQ(game.room.all<Stump>().nearest(at)->position(), at);
  EXPECT_EQ(home.townslimeresources.held, 100 + 5 * kTreesPerZone);
  EXPECT_EQ(island().goals.totalresourcesgathered, 5 * kTreesPerZone);
  EXPECT_EQ(warning(), Trouble::kNoTrees);

  // Read while the camp still stands, since the sale below removes it.
  const int zone = camp.treezone;
  ASSERT_NE(zone, 0);
  sell(game, camp);
  game.step(kSaleFrames);
  // The emptied zone stays the plot's: a plot has no zone exactly where it has no wood, and it is
  // the trees, not the plot, that a new wood camp is refused for.
  EXPECT_EQ(plot(1, 1)->treezone, zone);
  EXPECT_TRUE(plot(1, 1)->availableresourcesonplot);
  EXPECT_EQ(refusal_to_build(game, *plot(1, 1), kWoodCamp), Refusal::kNoTrees);
}

TEST_F(Economy, AnEmptyMineChangesItsPictureAndSendsItsWorkersHome) {
  Mine& pit = mine(1);
  // With 25 in the ground the town ends at 100 + 25. The empty mine then gives back both workers
  // and refuses new ones.
  pit.totalstartingslimeresources = 25;
  staff(pit);
  step_dry(1200);
  EXPECT_EQ(home.townslimeresources.held, 125);
  EXPECT_NE(pit.sprite->name, "spr_map_miningentrance");
  EXPECT_EQ(home.slimeworkers, 2);
  EXPECT_EQ(refusal_to_add_worker(game, pit), Refusal::kNoWorkHere);
  EXPECT_EQ(warning(), Trouble::kMineEmpty);
}

TEST(Markets, SellWhatTheirModeAllowsAndLeaveTheTownItsReserve) {
  // What is left of 55 food and 50 resources. A good that the mode allows is sold down to 40 at
  // one coin apiece: under kAll 15 and 10 are sold, and 105 - 40 - 40 = 25 coins come in.
  const std::pair<Trading, Cost> cases[]{{Trading::kAll, {40, 40}},
                                         {Trading::kFood, {40, 50}},
                                         {Trading::kResources, {55, 40}},
                                         {Trading::kNone, {55, 50}}};
  for (const auto& [mode, left] : cases) {
    SmallIsland scene(1, 3);
    Town& town = scene.town(1);
    auto& market = scene.building<Market>(1, 2, kMarket);
    market.trading = mode;
    scene.set_stocks(town, 55, 50);
    while (add_worker(scene.game, market)) continue;
    // Long enough to sell down to the reserve, and short of the 1501st running frame, in which the
    // drip would add to the stocks.
    scene.game.step(1400);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Cost{town.townslimefood.held, town.townslimeresources.held}), left);
    EXPECT_EQ(scene.game.globals.coins[Clan::kGreen], 105 - left.food - left.resources);
    EXPECT_EQ(scene.game.globals.totalcoinsgathered, scene.game.globals.coins[Clan::kGreen]);
  }
}

TEST_F(Economy, AShrineTurnsFortyFoodIntoACard) {
  game.globals.currentlevel = 4;
  auto& shrine = building<Shrine>(1, 2, kShrine);
  // The first toggle turns the shrine's food off, so the frames spent on staffing leave the 85
  // untouched; the second turns it on again.
  toggle_accept_food(shrine);
  set_stocks(home, 85, 0);
  staff(shrine);
  EXPECT_EQ(home.townslimefood.held, 85);

  toggle_accept_food(shrine);
  step_dry(1800);
  // 45 food leave the town: 40 make the card, and the other 5 stay in addcardpoint towards the
  // next one.
  EXPECT_EQ(home.townslimefood.held, 40);
  EXPECT_EQ(game.globals.cards[Clan::kGreen].total, 1);
  EXPECT_EQ(island().goals.totalcardsgathered, 1);
  EXPECT_EQ(shrine.addcardpoint, 5);
}

TEST_F(Economy, ARivalsShrineGivesEveryCardButTheMagnet) {
  auto& shrine = building<Shrine>(2, 2, kShrine);
  const CardStock& cards = game.globals.cards[Clan::kRed];
  ASSERT_TRUE(game.step_until([&] { return shrine.slimeworkers > 0; }, 300));
  // The shrine is refilled and set one short of both limits, so a single step can finish an
  // offering and with it a card. Eighty cards give the draw ample chance to show each kind.
  while (cards.total < 80) {
    shrine.slimefood = 30;
    shrine.addcardpoint = kFoodPerCard - 1;
    shrine.cardcounter = kWorkPerOffering - 1;
    game.step();
  }
  for (const CardKind kind : kCardKinds) {
    EXPECT_EQ(cards.counts[kind] > 0, kind != CardKind::kMagnet);
  }
  EXPECT_EQ(std::accumulate(cards.counts.begin(), cards.counts.end(), 0), cards.total);
}

TEST_F(Economy, AShrineWhoseDrawGivesNoLayoutHasTheFirstOne) {
  auto& shrine = building<Shrine>(3, 2, kShrine);
  // The number of layouts itself serves as a draw that matches none of them. The spots are
  // compared relative to the shrine, so its place on the map does not matter.
  shrine.arrange_spots(Shrine::kLayouts);
  EXPECT_EQ(shrine.slimeworkerposition, 6);
  EXPECT_EQ(shrine.shrinepos[0] - shrine.position(), (Point{0, 15}));
  EXPECT_EQ(shrine.shrinepos[2] - shrine.position(), (Point{25, -7}));
}

TEST_F(Economy, ASaleReturnsTheSlimesTheirGoodsHalfThePriceAndThePlot) {
  const Point icon = plot(1, 2)->position();
  auto& shrine = building<Shrine>(1, 2, kShrine);
  while (add_worker(game, shrine)) continue;
  game.step(60);
  // 20 food have gone to the shrine by now. The sale gives them back along with 30 of each good:
  // 80 + 20 + 30 = 130 food and 100 + 30 = 130 resources.
  ASSERT_EQ(home.townslimefood.held, 80);

  EXPECT_TRUE(sell(game, shrine));
  // A building already on sale is refused, or its price would be paid out twice.
  EXPECT_FALSE(sell(game, shrine));
  EXPECT_EQ(home.slimeworkers, 2);
  EXPECT_EQ(home.slimeresourcecolletorsfree, 1);
  game.step(100);
  EXPECT_EQ(home.townslimefood.held, 130);
  EXPECT_EQ(home.townslimeresources.predicted, 130);
  EXPECT_EQ(plot(1, 2)->position(), icon);
  EXPECT_EQ(plot(1, 2)->owner, Clan::kGreen);
  EXPECT_EQ(count<ShrineDepth>() + count<Worker>() + count<Building>(), 0);
}

TEST_F(Economy, ACollectorOnTheRoadBecomesAWorkerWhenItIsHome) {
  building<Farm>(1, 2, kFarm).slimefood = 60;
  game.step(20);
  // The collector is out, so the order is taken but its effect waits: the workers stay at 2 until
  // it is home. A second order finds no collector left to remove. The load still arrives, 100 +
  // 20.
  EXPECT_TRUE(remove_collector(home));
  EXPECT_FALSE(remove_collector(home));
  EXPECT_EQ(home.slimeworkers, 2);
  game.step(400);
  EXPECT_EQ(home.slimeworkers, 3);
  EXPECT_EQ(home.slimeresourcecolletors, 0);
  EXPECT_EQ(home.townslimefood.held, 120);
}

TEST_F(Economy, BuildingsResumeFromTheirStoredFieldsAlone) {
  // Goes past build and calls create_building itself, so what the building does next must come
  // from the fields set on it and from its position, which yields its plot.
  const auto restore = [&](int territory, int number, BuildingKind kind) -> Building& {
    const Point at = plot(territory, number)->position() + kBuildingOffset;
    return create_building(game, at, kind, town(territory).owner);
  };
  Building& site = restore(2, 2, kArchery);
  // Most of the work is already done, so the site is finished within the 400 frames, the worker's
  // walk included.
  site.buildtime = 440;
  site.workerrequest = 1;
  Building& on_sale = restore(2, 3, kBarracks);
  on_sale.completebuilding = on_sale.beingsold = true;
  town(2).barracksinzone = 1;
  Building& grey = restore(3, 2, kMarket);
  grey.completebuilding = true;
  grey.workerrequest = 1;
  // No building has raised this symbol, so the game has to clear it away by itself.
  game.room.create<WarningSymbol>({100, 100});
  EXPECT_EQ(site.plot, 2);

  game.step(400);
  EXPECT_EQ(town(2).archeryinzone, 1);
  EXPECT_EQ(town(2).barracksinzone, 0);
  EXPECT_EQ(town(2).slimeworkers, 2);
  EXPECT_EQ(plot(2, 3)->owner, Clan::kRed);
  EXPECT_EQ(grey.slimeworkers, 1);
  EXPECT_EQ(town(3).slimeworkers, 0);
  EXPECT_EQ(town(3).townslimefood.held, 100);
  EXPECT_EQ(count<WarningSymbol>(), 0);
}

TEST_F(Economy, AStartingBuildingLeavesItsIconForARestoreToFind) {
  make_starting_building(game, *plot(1, 2), kBarracks);
  // The icon is still there after three frames and goes in the fourth, which leaves a restore time
  // to find the plot.
  game.step(3);
  EXPECT_NE(plot(1, 2), nullptr);
  game.step();
  EXPECT_EQ(plot(1, 2), nullptr);
  EXPECT_EQ(home.barracksinzone, 1);
}

// Null when the room holds no T. A caller that dereferences the result at once relies on there
// being one.
template <class T>
T* any_of(Game& game, Random& random) {
  std::vector<T*> all;
  for (T& each : game.room.all<T>()) all.push_back(&each);
  return all.empty() ? nullptr : random.pick(all);
}

// Gives one of twenty equally likely orders: three build, seven add a worker, so that buildings
// get staffed. The targets are drawn before the order, whether or not it uses them. No plot may be
// free, and a mine is a Workplace but not a Building, hence the two null checks.
void give_random_order(SmallIsland& scene, Random& random) {
  Game& game = scene.game;
  Town& town = *any_of<Town>(game, random);
  PlotIcon* plot = any_of<PlotIcon>(game, random);
  Workplace& workplace = *any_of<Workplace>(game, random);
  auto* building = dynamic_cast<Building*>(&workplace);
  const int order = random.up_to(19);
  if (order < 3 && plot) build(game, *plot, random.pick(kBuildingKinds));
  if (order >= 3 && order < 10) add_worker(game, workplace);
  if (order == 10 || order == 11) remove_worker(game, workplace);
  if (order == 12 && building) sell(game, *building);
  if (order == 13) add_collector(town);
  if (order == 14) remove_collector(town);
  if (order == 15) improve(game, town, static_cast<TownWork>(random.up_to(2)));
  if (order == 16) cycle_sharing(game, town, *any_of<Town>(game, random));
  if (order == 17) town.earn({40, 40});
  if (order == 18) scene.pause();
  if (order == 19) scene.run();
}

TEST_F(Economy, TheBooksBalanceInEveryFrameOfRandomOrders) {
  Random random(3);
  // The mine stays for the whole test, so there is a Workplace to pick even when no building
  // stands.
  mine(1);
  hand_over(game, town(2), Clan::kGreen);
  for (int frame = 0; frame < 30'000; ++frame) {
    if (random.chance(1, 12)) give_random_order(*this, random);
    game.step();
    ASSERT_EQ(accounting_fault(game, home) + accounting_fault(game, town(2)), "") << frame;
  }
  game.check_scene();

  // A random order may have left the game paused. Selling the buildings, emptying the mine of
  // workers and stock and stopping the sharing ends new trips, so the roads clear and held must
  // meet predicted.
  run();
  for (Building& each : game.room.all<Building>()) sell(game, each);
  while (remove_worker(game, *game.room.first<Mine>())) continue;
  home.sharing[0].status = town(2).sharing[0].status = Sharing::kNothing;
  game.room.first<Mine>()->slimeresources = 0;
  game.step(1000);
  EXPECT_EQ(count<Worker>(), 0);
  for (const Good good : kGoods) {
    for (const int territory : {1, 2}) {
      EXPECT_EQ(town(territory).stock(good).held, town(territory).stock(good).predicted);
    }
  }
}

}  // namespace
}  // namespace oozeholm
