// Single stages of the generator, on small grids that are written out as text.
#include <gtest/gtest.h>

#include "generator/roads/carving.h"
#include "generator/roads/defence_points.h"
#include "generator/roads/mending.h"
#include "generator/settlements.h"
#include "generator/surroundings.h"
#include "generator/zoning.h"
#include "platform/random.h"

namespace oozeholm {
namespace {

using Rows = std::vector<std::string>;

constexpr std::pair<char, GroundCell> kLegend[] = {
    {'~', {Terrain::kCoast}},         {'?', {Terrain::kLand}},     {'.', {Terrain::kLand, 1}},
    {',', {Terrain::kLand, 2}},       {'#', {Terrain::kRoad, 1}},  {'%', {Terrain::kRoad, 2}},
    {'=', {Terrain::kRoad}},          {'o', {Terrain::kClearing}}, {'T', {Terrain::kTownCentre, 1}},
    {'P', {Terrain::kPlotCentre, 1}},
};

/// Where a sketch begins, within a margin of sea.
constexpr Cell kOrigin{3, 3};

// The rows must be as long as the first one, which sets the width. Five letters give a draft 11
// cells wide, with the sketch in columns 3 to 7.
Draft sketch(const Rows& rows) {
  Draft draft(static_cast<int>(rows.front().size()) + 2 * kOrigin.x,
              static_cast<int>(rows.size()) + 2 * kOrigin.y);
  Cell at = kOrigin;
  for (const std::string& row : rows) {
    for (const char letter : row) {
      // Each letter must be in the legend, as the result is used without a check for the end.
      draft[at] = std::ranges::find(kLegend, letter, &std::pair<char, GroundCell>::first)->second;
      ++at.x;
    }
    at = {kOrigin.x, at.y + 1};
  }
  return draft;
}

Rows rows_of(const Draft& draft) {
  Rows rows;
  for (const Cell cell : CellRange{kOrigin, draft.cells().last - kOrigin}) {
    if (cell.x == kOrigin.x) rows.emplace_back();
    const GroundCell here = draft[cell];
    // Rings are matched by terrain alone, whatever their territory. A cell that fits no letter
    // becomes '!', which no sketch contains, so the comparison fails and shows where it is.
    const auto entry = std::ranges::find_if(kLegend, [&](const auto& each) {
      return each.second.terrain == here.terrain &&
             (is_ring(here) || each.second.territory == here.territory);
    });
    rows.back() += entry == std::end(kLegend) ? '!' : entry->first;
  }
  return rows;
}

struct Change {
  const char* what;
  Rows before;
  Rows after;
};

TEST(Zoning, SharesEachBandOutByRowsAndLeavesNoStripAlongTheCoast) {
  const IslandLayout two_rows{.side = 0,
                              .columns = 1,
                              .rows = 2,
                              .land_per_walk = 0,
                              .walks = {},
                              .join_strips = {},
                              .links = {},
                              .roads = {}};
  // The coast is so near that no border is jagged.
  const Change changes[] = {
      {"the cell left over goes to the bottom territory",
       {"~~~", "???", "???", "???", "???", "~?~", "~~~"},
       {"~~~", "...", "...", ",,,", ",,,", "~,~", "~~~"}},
      {"a strip under the northern coast joins the territory below",
       {"~~~~", "~~??", "????", "????", "????"},
       {"~~~~", "~~..", ",,..", ",,,,", ",,,,"}},
      {"a strip above the southern coast joins the territory above",
       {"~~~~", "~~??", "????", "????", "~~??"},
       {"~~~~", "~~..", "....", "..,,", "~~,,"}},
  };
  // In the first case the middle column has five land cells: territory 1 gets two and territory 2
  // three. In the second, the two left cells of the third row go to territory 2 although those
  // beside them are in territory 1, since they would otherwise form a strip one cell high.
  for (const auto& [what, before, after] : changes) {
    Draft draft = sketch(before);
    Random random(1);
    zone_territories(draft, two_rows, random);
    EXPECT_EQ(rows_of(draft), after) << what;
  }
}

TEST(Carving, FollowsTheCourseButLeavesOutCrowdedCells) {
  // Each course runs along the middle row.
  const Change changes[] = {
      {"rings and each territory's land get their own kind of road",
       {".....", "To.,o", "....."},
       {".....", "T=#%=", "....."}},
      {"nothing is laid beside a road", {"###", "o.o", "..."}, {"###", "=.=", "..."}},
      {"a lone cell is joined sideways to a road nearby", {".#", "..", ".."}, {".#", "##", ".."}},
      {"or upward, where the land is not free", {"#.", "~.", ".."}, {"##", "~#", ".."}},
      {"and never over water", {"#~", "~.", ".."}, {"#~", "~#", ".."}},
      {"nor over a ring", {"#o", "~.", ".."}, {"#o", "~#", ".."}},
  };
  // In the fourth case the course itself yields one road cell, at the right. The cell above it is
  // off the course and is paved to meet the road in the corner.
  for (const auto& [what, before, after] : changes) {
    Draft draft = sketch(before);
    std::vector<Cell> course;
    for (int x = 0; x < std::ssize(before[1]); ++x) course.push_back(kOrigin + Cell{x, 1});
    carve_road(draft, course);
    EXPECT_EQ(rows_of(draft), after) << what;
  }
}

// The first two results depend on the scan order. From the left, each removal turns the next cell
// into an end, so the run shrinks to its last cell; at the right, the cells before the end have
// been passed already and only one goes.
TEST(Carving, TidiesPlotRoads) {
  const Change changes[] = {
      {"a loose run is eaten in scan order", {"####"}, {"...#"}},
      {"a far end loses one cell", {"T=###"}, {"T=##."}},
      {"a town takes back a gate that leads nowhere", {"T=#."}, {"To.."}},
      {"a plot's entrance reaches out to the road",
       {"...=", "P=.#", "...="},
       {"...=", "P=##", "...="}},
  };
  for (const auto& [what, before, after] : changes) {
    Draft draft = sketch(before);
    tidy_plot_roads(draft);
    EXPECT_EQ(rows_of(draft), after) << what;
  }
}

// The case with water shows both ways of trimming: left of it the far end loses one cell, right of
// it the run is eaten up to its last cell. A bridge keeps the territory of the land it covers, so
// '.' turns into '#'.
TEST(Carving, BridgesGapsAndThinsBlocks) {
  const Change changes[] = {
      {"a straight gap", {"=#.%="}, {"=##%="}},
      {"a knight's move", {"=#...", "...#="}, {"=###.", "...#="}},
      {"no bridge over water", {"=##~##="}, {"=#.~..="}},
      {"the spare corner of a bend", {"=##.", ".##="}, {"=#..", ".##="}},
      {"the inside of a block", {"===", "=#=", "==="}, {"===", "=.=", "==="}},
  };
  for (const auto& [what, before, after] : changes) {
    Draft draft = sketch(before);
    tidy_all_roads(draft);
    EXPECT_EQ(rows_of(draft), after) << what;
  }
}

TEST(Mending, ClosesTheGapInARoadAndClearsWhatLeadsNowhere) {
  // The top row holds a detour around the land in column 5, which therefore stays unpaved. The gap
  // to close is in columns 7 and 8, before the second town.
  Draft draft = sketch({"ooo.###.ooo", "oT=##.#.oTo", "ooo.....ooo", "##........."});
  const std::vector<TownPlan> towns{{.centre = kOrigin + Cell{1, 1}},
                                    {.centre = kOrigin + Cell{9, 1}}};
  Random random(1);
  mend_road(draft, RoadSurvey(draft, towns, random), towns[0].centre, towns[1].centre);
  // Clearing comes after mending, because the broken road also leads nowhere until it is joined.
  clear_blind_roads(draft);
  EXPECT_EQ(rows_of(draft), (Rows{"ooo.###.ooo", "oT=##.##=To", "ooo.....ooo", "..........."}));
}

TEST(DefencePoints, AreFewerWhereFewerCellsAreFit) {
  // Neither the dead ends, nor the upright stretch, nor the cell at the border will do.
  const Draft draft = sketch({"#...", "#...", "###%"});
  Random random(1);
  std::vector<Cell> points = choose_defence_points(draft, 1, random);
  // The points are drawn at random, so they are sorted before the comparison.
  std::ranges::sort(points, scanned_before);
  EXPECT_EQ(points, (std::vector{kOrigin + Cell{0, 2}, kOrigin + Cell{1, 2}}));
  EXPECT_TRUE(choose_defence_points(draft, 2, random).empty());
  // Six of the eight cells are not dead ends, yet no more than three are chosen.
  EXPECT_EQ(choose_defence_points(sketch({"########"}), 1, random).size(), 3U);
}

TEST(Settlements, ACrampedTerritoryGivesUpOnPlotsOrOnItsTown) {
  const std::array owners{Clan::kRed};
  Random random(1);

  // A town with its ring is three cells wide and keeps a free cell on each side, which takes five.
  // Four columns are too few, however many rows there are.
  Draft too_narrow = sketch(Rows(9, "...."));
  EXPECT_FALSE(settle_territories(too_narrow, owners, random));

  Draft just_a_town = sketch(Rows(5, "....."));
  const auto towns = settle_territories(just_a_town, owners, random);
  ASSERT_TRUE(towns);
  EXPECT_TRUE(towns->front().plots.empty());
  EXPECT_EQ(rows_of(just_a_town), (Rows{".....", ".ooo.", ".oTo.", ".ooo.", "....."}));
}

TEST(Surroundings, PilesTakeTheFreeCornersAndLeaveTheRoads) {
  Draft draft = sketch({"#....", ".ooo#", ".oTo.", ".ooo.", "....~"});
  std::vector<TownPlan> towns{{.centre = kOrigin + Cell{2, 2}}};
  Random random(1);
  // A road takes the top left corner and water the bottom right one, so the piles go to the other
  // two. The road cell beside the top right corner stays a road.
  choose_pile_corners(draft, towns, random);
  EXPECT_EQ(rows_of(draft), (Rows{"#..oo", ".ooo#", ".oTo.", "oooo.", "oo..~"}));
  EXPECT_EQ(towns[0].foodlocation + towns[0].resourcelocation, Point{});
  // Both places are offsets from the town's centre and mirror each other. The free corners, (45,
  // -45) and (-45, 45), give a product of -2025, while the other two would give 2025.
  EXPECT_EQ(towns[0].foodlocation.x * towns[0].foodlocation.y, -45 * 45);
}

}  // namespace
}  // namespace oozeholm
