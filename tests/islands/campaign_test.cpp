/*
 * Enters the campaign's islands as the game does and checks that what stands in the room keeps the
 * rules of play. The fixture also reads the island's text into records, so that the objects in the
 * room can be held against the plain data. Trees are checked on entering; then the game runs five
 * steps, and the towns are checked one by one with their plots, people, arrows and colours. Last
 * come the routes, which start at the army that has the player's king. A separate test enters the
 * tutorial under two clocks and compares the forests.
 */
#include "islands/campaign.h"
#include "map/extras/balloon.h"
#include "map/extras/wind_machine.h"

#include <gmock/gmock.h>

#include <set>

#include "ground/layers.h"
#include "islands/island_file.h"
#include "support/test_game.h"
#include "towns/island.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

/// Pixels from a plot within which its tree zone must begin.
constexpr double kWalkToTrees = 200;

// Levels without a text are left out, so no test is set up for them.
std::vector<int> levels_with_an_island() {
  std::vector<int> levels;
  for (int level = 1; level <= kLastLevel; ++level) {
    if (!island_text(level).empty()) levels.push_back(level);
  }
  return levels;
}

bool needs_no_road(const Instance& each) {
  return dynamic_cast<const WindMachine*>(&each) || dynamic_cast<const BalloonStart*>(&each);
}

class CampaignIsland : public testing::TestWithParam<int> {
 protected:
  CampaignIsland() { game.enter_afresh(island_room(GetParam())); }

  template <class T>
  auto in_territory(const Town& town) {
    // Instances above the top edge are left out. The rest are picked by where they stand and not
    // by their own linkedtotown, so that the tests can compare the two.
    return room.all<T>().where([&](const T& each) {
      return each.y > 0 && territory_at(game, each.position()) == town.linkedtotown;
    });
  }

  int garrisons_at(const Instance& post) {
    // The positions must be exactly equal; an army one pixel away does not count.
    const auto stands_there = [&](const Army& army) { return army.position() == post.position(); };
    return room.all<Army>(Clan::kGrey).where(stands_there).count();
  }

  void expect_trees_near_their_plots() {
    for (const PlotRecord& plot : records.plots) {
      if (plot.treezone == 0) continue;
      const Tree* tree = room.all<Tree>(plot.treezone).nearest(plot.centre.centre());
      // A zone without trees gives a null pointer, which has to fail the check before the distance
      // is taken.
      EXPECT_TRUE(tree && distance(tree->position(), plot.centre.centre()) < kWalkToTrees)
          << "plot " << plot.name.territory << "." << plot.name.number;
    }
  }

  void expect_sound_plots(const Town& town) {
    std::multiset<int> numbers;
    for (const PlotObject& plot : in_territory<PlotObject>(town)) {
      if (dynamic_cast<const WindMachine*>(&plot)) continue;  // It takes no plot.
      EXPECT_EQ(plot.linkedtotown, town.linkedtotown);
      EXPECT_EQ(plot.totalbuildingplots, town.totalbuildingplots);
      // A camp stands on a plot icon with the same number, as checked below, so counting both
      // would show that number twice.
      if (!dynamic_cast<const Camp*>(&plot)) numbers.insert(plot.plot);
    }
    EXPECT_EQ(std::ssize(numbers), town.totalbuildingplots);
    // Together with the total above, this leaves no room for other numbers: five plots must be 1
    // to 5, once each.
    for (int plot = 1; plot <= town.totalbuildingplots; ++plot) EXPECT_EQ(numbers.count(plot), 1U);
    // A mine has one of the two highest numbers, so 4 or 5 in a town of five plots.
    for (const Mine& mine : in_territory<Mine>(town))
      EXPECT_GE(mine.plot, town.totalbuildingplots - 1);

    EXPECT_LE(in_territory<Camp>(town).count(), town.owner == Clan::kGrey ? 2 : 0);
    for (const Camp& camp : in_territory<Camp>(town)) {
      const PlotIcon& icon = *room.all<PlotIcon>().nearest(camp.position());
      EXPECT_TRUE(icon.plot == camp.plot && icon.under_camp(game));
      EXPECT_EQ(garrisons_at(camp), 1);
    }
  }

  void expect_sound_people(const Town& town) {
    const bool grey = town.owner == Clan::kGrey;
    const int stationed = in_territory<TownWorker>(town).count();
    // A grey town keeps no workers in slimeworkers, and other towns have none stationed as
    // objects. Either way the sum below is three for each level, so six at level 2.
    EXPECT_EQ(grey ? town.slimeworkers : stationed, 0);
    EXPECT_EQ(town.slimeworkers + town.slimeresourcecolletors + stationed, 3 * town.townlevel);
    EXPECT_EQ(garrisons_at(town), grey ? 1 : 0);
    // Three defence points, and the town's own.
    EXPECT_EQ(in_territory<AiPoint>(town).count(), GetParam() == kTutorialLevel ? 0 : 4);
  }

  void expect_an_arrow_for_each_link(const Town& town) {
    for (const Town& other : room.all<Town>()) {
      // The town itself is in the list too; it gets no arrows here and so must have no slot toward
      // itself.
      const auto arrows = room.all<SharingArrow>().where(
          [&](const SharingArrow& arrow) { return &town != &other && arrow.joins(town, other); });
      EXPECT_EQ(arrows.count(), town.slot_toward(other) ? 1 : 0) << "to " << other.linkedtotown;
      for (const SharingArrow& arrow : arrows) {
        const double link = direction_between(town.position(), other.position());
        const double turn = std::abs(turn_between(link, arrow.image_angle));
        // An arrow may point either way along its link. A turn of 170 degrees is 10 off the line
        // and passes, while 90 fails.
        EXPECT_LE(std::min(turn, 180 - turn), 35) << "to " << other.linkedtotown;
      }
    }
  }

  void expect_only_the_owners_layer(const Town& town) {
    const int territory = town.linkedtotown;
    for (const Clan clan : kClans) {
      EXPECT_EQ(room.tiles.visible(colour_depth(clan, territory)), clan == town.owner);
    }
    // Both layers must be painted by now, yet hidden.
    for (const int depth : {selection_depth(territory), share_target_depth(territory)}) {
      EXPECT_TRUE(room.tiles.layers().at(depth).mural && !room.tiles.visible(depth));
    }
  }

  /// With few cells on a long border, the nearest one may be wrong for the cells right on it.
  void expect_cells_to_agree_with_the_borders() {
    const auto& cells = records.ground.cells;
    for (const Cell cell : cells.cells()) {
      if (cells[cell].territory == 0) continue;
      const int found = territory_at(game, cell.centre());
      // The empty offset stands for the cell itself, so the territory found may be off by one cell
      // but no more.
      const auto has_it = [&](Cell way) { return cells[cell + way].territory == found; };
      EXPECT_TRUE(has_it({}) || std::ranges::any_of(kCellRing, has_it)) << cell.x << "," << cell.y;
    }
  }

  template <class T>
  void expect_all_reachable(Point from) {
    for (const T& each : room.all<T>()) {
      if (needs_no_road(each)) continue;
      EXPECT_TRUE(each.y < 0 || find_route(game, from, each.position()))
          << each.type_name() << " at " << cell_at(each.position()).x << ","
          << cell_at(each.position()).y;
    }
  }

  // The order of the fields matters: the game is given the directory, and the room belongs to the
  // game. They are destroyed in reverse, so the game is gone before its directory.
  const IslandRecords records = read_island(island_text(GetParam()));
  TempDir files;
  TestGame game{files};
  Room& room = game.room;
};

TEST_P(CampaignIsland, KeepsTheRulesThatPlayReliesOn) {
  expect_trees_near_their_plots();
  // By then the towns are linked, and the player's buildings have taken their plots.
  game.step(5);
  game.check_scene();
  expect_cells_to_agree_with_the_borders();

  for (int territory = 1; territory <= room.all<Town>().count(); ++territory) {
    SCOPED_TRACE("territory " + std::to_string(territory));
    // Territories are numbered from 1 without gaps, so counting the towns is enough to visit each
    // one.
    const Town* town = town_of(game, territory);
    ASSERT_TRUE(town);
    EXPECT_EQ(territory_at(game, town->position()), territory);
    for (const Point pile : {town->foodlocation, town->resourcelocation}) {
      EXPECT_FALSE(is_water(records.ground.terrain(cell_at(town->position() + pile))));
    }
    expect_sound_plots(*town);
    expect_sound_people(*town);
    expect_an_arrow_for_each_link(*town);
    expect_only_the_owners_layer(*town);
  }

  const auto kings =
      room.all<Army>(Clan::kGreen).where([](const Army& army) { return army.has_king(); });
  // The routes below start from this army, so the test cannot go on without it.
  ASSERT_EQ(kings.count(), 1);
  const Point start = kings.first()->position();
  expect_all_reachable<Town>(start);
  expect_all_reachable<PlotObject>(start);
  expect_all_reachable<MapPoint>(start);
  expect_all_reachable<Army>(start);
}

INSTANTIATE_TEST_SUITE_P(, CampaignIsland, testing::ValuesIn(levels_with_an_island()),
                         testing::PrintToStringParamName());

TEST(TutorialIsland, StartsWithItsBuildingsCountedAndItsTreesAlwaysInTheSamePlaces) {
  std::vector<std::vector<Point>> forests;
  // The clock becomes the game's seed, so the two games draw different numbers. Equal forests then
  // show that the trees do not depend on it.
  for (const std::uint32_t clock : {1U, 2U}) {
    const TempDir files;
    TestGame game(files, clock);
    game.enter_afresh(RoomId::rm_islandtutorial);
    EXPECT_EQ(game.random.seed(), clock);
    EXPECT_EQ(town_of(game, 1)->barracksinzone, 1);
    EXPECT_EQ(town_of(game, 1)->archeryinzone, 1);
    EXPECT_EQ(town_of(game, 3)->totalslimeworkersfree, 19);
    EXPECT_EQ(game.room.all<TerritoryCell>().count(), 335);
    auto& trees = forests.emplace_back();
    for (const Tree& tree : game.room.all<Tree>()) trees.push_back(tree.position());
  }
  EXPECT_EQ(forests[0], forests[1]);
}

}  // namespace
}  // namespace oozeholm
