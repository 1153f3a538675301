/*
 * Checks the town itself: how a level sets it up, how its stocks move with time, what it can build
 * and what happens when it changes hands. Tests write the island's fields directly, step the game
 * by a counted number of frames and look at fields, objects or drawn sprites. Several waits count
 * running frames, so a pause is put in the middle to show that paused frames add nothing to them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ground/layers.h"
#include "support/small_island.h"
#include "towns/indicators.h"
#include "towns/orders.h"
#include "towns/running_state.h"
#include "towns/town/construction_site.h"
#include "towns/town/ownership.h"
#include "towns/town/panels.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

class Towns : public testing::Test, public SmallIsland {
 protected:
  long drawn(const std::string& sprite) { return std::ranges::count(game.sprites(), sprite); }
};

TEST_F(Towns, TheIndexFindsTheSameCellAsAFullScan) {
  Random random(7);
  // The island's own cells go, so the index has to answer from the 60 new ones.
  game.room.destroy_all<TerritoryCell>();
  for (int cell = 0; cell < 60; ++cell) {
    game.room.create<TerritoryCell>({32.0 * random.up_to(40), 32.0 * random.up_to(25)});
  }
  for (int probe = 0; probe < 2000; ++probe) {
    // Probes lie on half steps of the cells' grid and also beyond its edges, so one can be equally
    // near to two cells. The index must settle such a tie as the scan does, because the cells
    // found are compared and not their distances.
    const Point point{16.0 * random.between(-20, 100), 16.0 * random.between(-20, 70)};
    ASSERT_EQ(island().territories.nearest(game.room, point),
              game.room.all<TerritoryCell>().nearest(point));
  }
}

TEST(TownSetUp, MakesTheLevelsPointsAndLinks) {
  struct Case {
    int level, red, blue, yellow, ai_points;
    bool one_and_three_linked;
  };
  for (const Case& each : {Case{1, 0, 0, 0, 0, false}, Case{2, 2, 0, 0, 3, true},
                           Case{3, 3, 0, 0, 3, true}, Case{4, 2, 3, 0, 3, false},
                           Case{6, 2, 3, 3, 3, false}, Case{kConquestLevel, 0, 0, 0, 0, false}}) {
    SCOPED_TRACE(each.level);
    SmallIsland scene(1, each.level);
    scene.game.step();
    EXPECT_EQ(scene.game.room.all<AttackPoint>(Clan::kRed).count(), each.red);
    EXPECT_EQ(scene.game.room.all<AttackPoint>(Clan::kBlue).count(), each.blue);
    EXPECT_EQ(scene.game.room.all<AttackPoint>(Clan::kYellow).count(), each.yellow);
    EXPECT_EQ(scene.count<AiPoint>(), each.ai_points);
    EXPECT_EQ(scene.town(1).sharing[1].partner.get() == &scene.town(3), each.one_and_three_linked);
  }
}

TEST(TownSetUp, EveryCampaignLinkHasTheSameSlotAndRoutePointAtBothEnds) {
  // Indexed by level - 1, so it needs an entry for each level up to kLastLevel.
  const int links_by_level[]{1, 10, 3, 16, 13, 8};
  for (int level = 1; level <= kLastLevel; ++level) {
    const TempDir files;
    TestGame game(files, empty_room);
    game.globals.currentlevel = level;
    for (int territory = 1; territory <= kMostTerritories; ++territory) {
      // Towns for the full range of territories, so that no link lacks an end.
      make_town(game, {100.0 * territory, 100}, {.territory = territory});
    }
    for (int number = 1; number <= 3; ++number) game.room.create<ShareRoutePoint>({}, number, 0, 0);
    game.step();

    int ends = 0;
    int bends = 0;
    for (const Town& town : game.room.all<Town>()) {
      for (std::size_t slot = 0; slot < town.sharing.size(); ++slot) {
        const ShareSlot& here = town.sharing[slot];
        if (!here.partner) continue;
        ++ends;
        bends += here.waypoint ? 1 : 0;
        // Slots are paired by index: the partner's slot of the same number must lead back here,
        // with the same route point or with none at either end.
        EXPECT_EQ(here.partner->sharing[slot].partner.get(), &town);
        EXPECT_EQ(here.partner->sharing[slot].waypoint.id(), here.waypoint.id());
      }
    }
    // A link is met from both its ends, so the 10 links of level 2 give 20. Its 6 bends are the
    // three route points, each met twice.
    EXPECT_EQ(ends, 2 * links_by_level[level - 1]) << level;
    EXPECT_EQ(bends, level == 2 ? 6 : 0) << level;
  }
}

TEST_F(Towns, TheDripComesInThe1501stRunningFrameAndStopsAtCapacity) {
  set_stocks(town(1), 190, 200);
  // 700 and 800 running frames make 1500, and the 100 paused ones between do not count. The next
  // step brings the drip: 10 food up to the capacity of 200 and nothing for the full resources,
  // hence a single indicator.
  game.step(700);
  pause();
  game.step(100);
  run();
  game.step(800);
  EXPECT_EQ(town(1).townslimefood.held, 190);
  game.step();
  EXPECT_EQ(town(1).townslimefood.held, 200);
  EXPECT_EQ(town(1).townslimefood.predicted, 200);
  EXPECT_EQ(town(1).townslimeresources.held, 200);
  ASSERT_EQ(count<GainIndicator>(), 1);
  EXPECT_EQ(game.room.first<GainIndicator>()->type_name(), "obj_foodbeingadded");
  game.step(100);
  EXPECT_EQ(count<GainIndicator>(), 0);
}

TEST_F(Towns, ARivalsStocksAreClampedEvenWhilePaused) {
  pause();
  town(2).townslimefood = {170, 200};
  town(2).townslimeresources = {-10, -10};
  game.step();
  EXPECT_EQ(town(2).townslimefood.held, 150);
  EXPECT_EQ(town(2).townslimeresources.held, 10);
  game.step(5);
  // Held and predicted food move together: held goes from 170 to 150 and then 149, predicted from
  // 200 to 179, so both have lost 21.
  EXPECT_EQ(town(2).townslimefood.held, 149);
  EXPECT_EQ(town(2).townslimefood.predicted, 179);
  EXPECT_EQ(town(2).townslimeresources.predicted, 20);
}

TEST_F(Towns, PilesFollowThePlayersStock) {
  // Stocks on the edges between pile counts: 29 draws none and 30 draws one, while 300 draws four
  // and 301 none.
  const std::pair<int, long> cases[]{{29, 0}, {30, 1}, {50, 2}, {149, 3}, {300, 4}, {301, 0}};
  for (const auto& [stock, piles] : cases) {
    set_stocks(town(1), stock, 0);
    EXPECT_EQ(drawn("spr_townslimefood"), piles) << stock;
  }
}

TEST_F(Towns, WorksArePaidAtOnceAndStandWhenTheirTimeIsUp) {
  game.step();
  set_stocks(town(1), 200, 200);
  for (const TownWork work : {TownWork::kHouse, TownWork::kGatewall, TownWork::kWatchtower}) {
    EXPECT_TRUE(improve(game, town(1), work));
  }
  // The first gatewall is still being built, yet it already counts against the limit.
  EXPECT_EQ(refusal_to_improve(town(1), TownWork::kGatewall), Refusal::kAtLimit);
  // The three works cost 30 + 55 + 30 = 115 food and 30 + 60 + 40 = 130 resources out of 200 each.
  // The house's three slimes join at once, before it stands.
  EXPECT_EQ(town(1).townslimefood.predicted, 85);
  EXPECT_EQ(town(1).townslimeresources.held, 70);
  EXPECT_EQ(town(1).slimeworkers, 5);
  EXPECT_EQ(drawn("spr_map_watchtowerbeingbuilt1"), 1);

  pause();
  game.step(50);
  run();
  // House and watchtower need 300 running frames and the gatewall 450, which is 300 + 149 + 1. The
  // sum in the next line is 1 while the level is still 1 and no tower is drawn.
  game.step(299);
  EXPECT_EQ(town(1).townlevel + town(1).drawwatchtower, 1);
  game.step();
  EXPECT_EQ(town(1).townlevel, 2);
  EXPECT_EQ(town(1).drawwatchtower, 1);
  game.step(149);
  EXPECT_FALSE(town(1).drawgatewall);
  game.step();
  EXPECT_TRUE(town(1).drawgatewall);
  EXPECT_EQ(count<ConstructionSite>(), 0);
}

TEST_F(Towns, PlotsInviteBuildingWhileTheTownCanPayAndNoCampStandsOnThem) {
  // The camp stands 16 below the icon's position and still blocks the plot.
  make_camp(game, plot(1, 2)->position() + Point{0, 16}, town(1), 2, 0, false);
  set_stocks(town(1), 30, 30);
  game.step(3);
  EXPECT_TRUE(plot(1, 1)->clickable);
  EXPECT_FALSE(plot(1, 2)->clickable);
  EXPECT_EQ(count<PlotIconDepth>(), 4);

  building(1, 3, BuildingKind::kFarm);
  EXPECT_EQ(count<PlotIconDepth>(), 3);
  // 30 of each good is just enough for plots to invite building; one resource less and the
  // invitation goes from the free plots too.
  set_stocks(town(1), 30, 29);
  game.step();
  EXPECT_FALSE(plot(1, 1)->clickable);
  EXPECT_EQ(count<PlotIconDepth>(), 0);
}

TEST_F(Towns, ACampFallsIn26RunningFramesOrAtOnceBeforeABattle) {
  const Handle<Camp> first = make_camp(game, {1000, 100}, town(3), 1, 2, true);
  // Demolition starts after one frame and needs 26 more, so the camp survives the first 26 steps
  // and the 40 paused ones and goes in the next running frame.
  first->arm(Camp::kDemolition, 1);
  game.step(26);
  pause();
  game.step(40);
  EXPECT_TRUE(first);
  run();
  game.step();
  EXPECT_FALSE(first);

  // A bare menu of the kind shown before a battle. While it exists a single step removes the camp,
  // even in a paused game.
  struct Menu final : PreBattleMenuBase {
    std::string type_name() const override { return {}; }
  };
  make_camp(game, {1000, 100}, town(3), 1, 0, false).arm(Camp::kDemolition, 1);
  pause();
  game.room.create<Menu>({});
  game.step();
  EXPECT_EQ(count<Camp>(), 0);
}

TEST_F(Towns, ThePanelsShowStocksOrWhatAnArmedButtonCosts) {
  using Texts = std::vector<std::string>;
  // Runs a drawing function on a blank canvas and keeps the texts in the order drawn, so pictures
  // and positions play no part in the comparison.
  const auto texts_of = [](const auto& draw) {
    Canvas canvas({});
    draw(canvas);
    Texts texts;
    for (const auto& drawing : std::move(canvas).finish()) {
      if (const auto* text = std::get_if<TextDrawing>(&drawing)) texts.push_back(text->text);
    }
    return texts;
  };
  const auto town_panel = [&](std::optional<TownWork> armed) {
    return texts_of([&](Canvas& canvas) { draw_town_panel(town(1), armed, canvas); });
  };
  const auto plot_panel = [&](Canvas& canvas) {
    draw_plot_panel(game, *plot(1, 1), BuildingKind::kMarket, canvas);
  };
  set_stocks(town(1), 12, 34);
  // Capacity and stock for food, then for resources. An armed button replaces these four with what
  // it gives and what it needs, while the last two texts stay.
  EXPECT_EQ(town_panel({}), (Texts{"200", "12", "200", "34", "2", "1"}));
  EXPECT_EQ(town_panel(TownWork::kHouse), (Texts{"+", "need", "30", "30", "2", "1"}));
  EXPECT_EQ(town_panel(TownWork::kGatewall), (Texts{"+def", "need", "55", "60", "2", "1"}));
  EXPECT_EQ(town_panel(TownWork::kWatchtower), (Texts{"+def", "need", "30", "40", "2", "1"}));
  EXPECT_EQ(texts_of(plot_panel), Texts{});
  plot(1, 1)->selected = true;
  EXPECT_EQ(texts_of(plot_panel), (Texts{"+", "need", "50", "40"}));
}

TEST_F(Towns, ATerritoryChangesHandsWithEverySlimeAccountedFor) {
  Town& taken = town(3);
  make_grey_farm(game, *plot(3, 2), 19);
  const Shrine& shrine = make_grey_shrine(game, *plot(3, 3), 0, 3);
  town(2).sharing[1].status = Sharing::kFood;
  taken.townslimefood = {10, 10};
  game.step(70);
  // Makes sure that a collector is about when the town first changes hands, as that is the case
  // hardest to account for.
  ASSERT_GT(count<Collector>(), 0);

  // The territory goes from grey to the player, on to a rival and back again.
  for (const Clan captor : {Clan::kGreen, Clan::kRed, Clan::kGreen}) {
    hand_over(game, taken, captor);
    // Nothing may still be expected from trips begun under the old owner, so the two figures agree
    // at once.
    EXPECT_EQ(taken.townslimefood.held, taken.townslimefood.predicted);
    EXPECT_EQ(town(2).sharing[1].status, Sharing::kNothing);
    EXPECT_EQ(plot(3, 1)->owner, captor);
    EXPECT_EQ(shrine.owner, captor);
    EXPECT_TRUE(game.room.tiles.visible(colour_depth(captor, 3)));
    EXPECT_FALSE(game.room.tiles.visible(colour_depth(Clan::kGrey, 3)));
    for (int frame = 0; frame < 400; ++frame) {
      // Town 2 is checked as well, because its sharing link to this town was cut. The 400 frames
      // give a wrong count time to show before the next change of hands.
      ASSERT_EQ(accounting_fault(game, taken) + accounting_fault(game, town(2)), "");
      game.step();
    }
  }
}

}  // namespace
}  // namespace oozeholm
