// Whole islands as plain data: what must hold for every seed, and what one seed must always give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "generator/draft.h"
#include "generator/owners.h"
#include "generator/planner.h"
#include "generator/terrain.h"
#include "platform/random.h"

namespace oozeholm {
namespace {

// Centres count as well as roads, so a walk can start at a town and end at a plot.
bool is_passable(GroundCell cell) { return is_road(cell) || is_centre(cell.terrain); }

/// Along the roads, and -1 where they do not lead.
CellGrid<int> steps_from(const Draft& cells, Cell start) {
  CellGrid<int> steps(cells.columns(), cells.rows(), -1);
  steps[start] = 0;
  std::vector<Cell> queue{start};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const Cell side : kCellSides) {
      const Cell cell = queue[next] + side;
      // A numbered cell is not entered again. The search spreads evenly outward, so the first
      // number a cell gets is its shortest way.
      if (steps[cell] >= 0 || !is_passable(cells[cell])) continue;
      steps[cell] = steps[queue[next]] + 1;
      queue.push_back(cell);
    }
  }
  return steps;
}

// One search from the first town must reach each road cell and centre. A road cell with fewer than
// two passable sides is a blind end; a plot's entrance is none, since the plot's centre counts as
// a side.
void expect_one_road_net(const IslandPlan& plan) {
  const Draft& cells = plan.ground.cells;
  const CellGrid<int> steps = steps_from(cells, plan.towns.front().centre);
  int apart = 0;
  int blind = 0;
  for (const Cell cell : cells.cells()) {
    apart += is_passable(cells[cell]) && steps[cell] < 0;
    blind += is_road(cells[cell]) && count_around(cells, cell, kCellSides, is_passable) < 2;
  }
  EXPECT_EQ(apart, 0);
  EXPECT_EQ(blind, 0);
}

// The caller passes one set of zones for the whole island, so a tree zone used twice fails even
// when the plots belong to different towns.
void expect_sound_plots(const Draft& cells, const TownPlan& town, std::set<int>& zones) {
  for (const PlotPlan& plot : town.plots) {
    // Plots are numbered from 1 by their place in the vector. The subtraction works only because
    // plot refers to the element itself and is not a copy.
    const auto number = &plot - town.plots.data() + 1;
    EXPECT_EQ(cells[plot.centre].terrain, Terrain::kPlotCentre);
    EXPECT_EQ(cells[plot.centre].territory, town.territory);
    EXPECT_EQ(count_around(cells, plot.centre, kCellRing, is_road), 1);
    if (plot.is_mine()) {
      EXPECT_TRUE(number == 5 && is_road(cells[plot.centre + kDownward]));
    } else if (!std::holds_alternative<std::monostate>(plot.occupant)) {
      EXPECT_EQ(town.owner, Clan::kGrey);
      EXPECT_TRUE(number >= 4 || !std::holds_alternative<Defenders>(plot.occupant));
    }
    if (plot.treezone == 0) continue;
    EXPECT_TRUE(plot.treezone <= 32 && zones.insert(plot.treezone).second) << plot.treezone;
    const auto is_own_forest = [&](GroundCell cell) { return cell.treezone == plot.treezone; };
    // The cell of the ring that is missing here is the one road cell counted above.
    EXPECT_EQ(count_around(cells, plot.centre, kCellRing, is_own_forest), 7);
  }
}

void expect_sound_towns(const IslandPlan& plan, int totalfactions) {
  const Draft& cells = plan.ground.cells;
  std::set<int> zones;
  std::multiset<Clan> owners;
  for (const TownPlan& town : plan.towns) {
    owners.insert(town.owner);
    EXPECT_EQ(cells[town.centre].terrain, Terrain::kTownCentre);
    EXPECT_EQ(cells[town.centre].territory, town.territory);
    EXPECT_NE(town.foodlocation, town.resourcelocation);
    for (const Cell point : town.defence_points) EXPECT_TRUE(is_road(cells[point]));
    expect_sound_plots(cells, town, zones);
  }
  EXPECT_EQ(owners.count(Clan::kGreen), 1U);
  owners.erase(Clan::kGrey);
  // With grey gone, the number of entries and the number of different clans must both equal
  // totalfactions, so no clan may own two towns.
  EXPECT_EQ(std::ssize(owners), totalfactions);
  EXPECT_EQ(std::ssize(std::set(owners.begin(), owners.end())), totalfactions);
}

void expect_things_kept_apart(const Draft& cells) {
  int touching = 0;
  for (const Cell cell : cells.cells()) {
    const GroundCell here = cells[cell];
    touching += any_around(cells, cell, kCellRing, [&](GroundCell other) {
      if (here.terrain == Terrain::kIslet) return other.territory != 0;
      return here.treezone != 0 && other.treezone != 0 && other.treezone != here.treezone;
    });
  }
  EXPECT_EQ(touching, 0) << "an islet touches the island, or one forest another";
}

void expect_water_untouched(const Draft& cells, const Draft& terrain) {
  int changed = 0;
  for (const Cell cell : cells.cells()) {
    changed += is_water(cells[cell].terrain) != is_water(terrain[cell].terrain);
  }
  EXPECT_EQ(changed, 0);
}

class EverySize : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(IslandPlan, EverySize,
                         testing::Range(kSmallestIsland, kLargestIsland + 1));

// After a change to the generator, run it with OOZEHOLM_SEEDS=1000.
TEST_P(EverySize, GivesSoundIslands) {
  const IslandLayout& layout = layout_of(GetParam());
  const char* wanted = std::getenv("OOZEHOLM_SEEDS");
  const int seeds = wanted ? std::atoi(wanted) : 20;
  for (int seed = 1; seed <= seeds && !HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // Seeds 1, 2 and 3 give 3, 4 and 2 factions.
    const int totalfactions = 2 + seed % 3;
    Random random(static_cast<std::uint32_t>(seed));
    // The copy is taken before the first draw, so it can repeat the draws of plan_island.
    Random replay = random;
    const IslandPlan plan = plan_island(layout, totalfactions, random);

    ASSERT_EQ(std::ssize(plan.towns), layout.territories());
    expect_one_road_net(plan);
    expect_sound_towns(plan, totalfactions);
    expect_things_kept_apart(plan.ground.cells);
    // The owners are thrown away; the call uses up the draws that plan_island spends on them
    // before it shapes the terrain. The comparison needs a plan that came from the first try,
    // since a restart shapes new water.
    choose_owners(layout.territories(), totalfactions, replay);
    expect_water_untouched(plan.ground.cells, shape_terrain(layout, replay));
  }
}

TEST_P(EverySize, LinksNeighboursByARoadAndASlotOfTheirOwn) {
  const IslandLayout& layout = layout_of(GetParam());
  // These are multisets so that a link or road listed twice no longer equals the neighbours.
  std::multiset<std::pair<int, int>> neighbours, linked, joined;
  for (int territory = 1; territory <= layout.territories(); ++territory) {
    // Two rows of two give 1-2, 1-3, 3-4 and 2-4, each pair once and with the lower number first.
    if (layout.column_of(territory) > 0) neighbours.emplace(territory - 1, territory);
    if (layout.row_of(territory) > 0) neighbours.emplace(territory - layout.columns, territory);
  }
  std::set<std::pair<int, int>> slots;
  for (const auto [lower, higher, slot] : layout.links) {
    linked.emplace(lower, higher);
    // A link uses the same slot number at both of its towns, and a town may use a slot only once.
    EXPECT_TRUE(slots.emplace(lower, slot).second && slots.emplace(higher, slot).second);
  }
  // A road may start from either of its towns, so the ends are put in order before the comparison.
  for (const TownRoad& road : layout.roads) joined.insert(std::minmax(road.source, road.target));
  EXPECT_EQ(linked, neighbours);
  EXPECT_EQ(joined, neighbours);
}

TEST(IslandPlan, ADuelOnATinyIslandStartsFromOppositeCorners) {
  Random random(1);
  std::set<std::vector<Clan>> seen;
  for (int game = 0; game < 200; ++game) {
    const std::vector<Clan> owners = choose_owners(4, 2, random);
    const auto player = std::ranges::find(owners, Clan::kGreen) - owners.begin();
    // Counting from the back mirrors the index: 0 faces 3 and 1 faces 2, the opposite corners of
    // two rows of two.
    EXPECT_TRUE(is_rival(owners.rbegin()[player]));
    seen.insert(owners);
  }
  // The player has four corners to start from, and the rival is one of three clans.
  EXPECT_EQ(seen.size(), 4U * 3U);
}

TEST(IslandPlan, MendsARoadThatTidyingBrokeBetweenNeighbours) {
  // Without mending, the way between these two is over a hundred cells longer.
  Random random(114);
  const IslandPlan plan = plan_island(layout_of(2), 2, random);
  EXPECT_LT(steps_from(plan.ground.cells, plan.towns[0].centre)[plan.towns[2].centre], 30);
}

TEST(IslandPlan, StartsAgainWhenATerritoryHasNoRoomForItsTown) {
  IslandLayout meagre = layout_of(1);
  // So little land leaves some territory without room for its town, which must force a restart for
  // at least one of the seeds below.
  meagre.land_per_walk = 60;
  int restarts = 0;
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    Random random(seed);
    Random replay(seed);
    const IslandPlan plan = plan_island(meagre, 4, random);
    expect_sound_towns(plan, 4);
    expect_one_road_net(plan);

    choose_owners(4, 4, replay);
    const Draft first_try = shape_terrain(meagre, replay);
    bool differs = false;
    for (const Cell cell : first_try.cells()) {
      // The first try is shaped again from the same seed. If its water differs from the plan's,
      // the plan must come from a later try.
      differs |= is_water(first_try[cell].terrain) != is_water(plan.ground.terrain(cell));
    }
    restarts += differs;
  }
  EXPECT_GT(restarts, 0);
}

}  // namespace
}  // namespace oozeholm
