/*
 * Compares PathGrid with PlainSearch on random maps: both must agree on whether a way exists and
 * how long it is. Each way found is then walked by a Walker, which looks at the cells it crosses.
 * The remaining tests fix the edges of the area and how Path spends a step. Seeds come from the
 * loop, so a failing map can be built again from the trace.
 */
#include "platform/path_grid.h"

#include <gtest/gtest.h>

#include "platform/instance.h"
#include "platform/random.h"
#include "support/plain_search.h"

namespace oozeholm {
namespace {

constexpr Box kArea{10, 20, 150, 90};

struct Walker final : Instance {
  std::string type_name() const override { return "walker"; }
};

Point random_point(Random& random, const Box& box) {
  return {box.left + random.up_to(static_cast<int>(box.width()) - 1),
          box.top + random.up_to(static_cast<int>(box.height()) - 1)};
}

/// From a few large boxes to hundreds of specks, some of them over the edge.
std::vector<Box> random_obstacles(Random& random) {
  const int longest = random.between(1, 30);
  // At longest 1 this allows up to 1333 boxes, at 30 just 13, so the maps do not fill up as the
  // boxes grow.
  std::vector<Box> obstacles(
      static_cast<std::size_t>(random.up_to(12000 / (longest * longest + 8))));
  for (Box& box : obstacles) {
    box = Box::from_corner(random_point(random, kArea.grown(4)),
                           {1.0 + random.up_to(longest - 1), 1.0 + random.up_to(longest - 1)});
  }
  return obstacles;
}

// Takes a copy of the path, so that walking it leaves the caller's as it was.
bool walks_on_free_cells(Path path, const PathGrid& grid) {
  Walker walker;
  walker.move_to(path.points().front());
  while (!path.advance(walker, 0.7)) {
    if (grid.blocked(walker.position())) return false;
  }
  return true;
}

TEST(PathGrid, FindsFreeWaysAsShortAsAPlainSearchDoes) {
  int ways = 0;
  for (std::uint32_t seed = 0; seed < 120; ++seed) {
    Random random(seed);
    const std::vector<Box> obstacles = random_obstacles(random);
    const PathGrid grid(kArea, obstacles);
    PlainSearch plain(kArea, obstacles);
    for (int trial = 0; trial < 20; ++trial) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", trial " + std::to_string(trial));
      const Point from = random_point(random, kArea);
      const Point to = random_point(random, kArea);
      const auto path = grid.shortest_path(from, to);
      const auto length = plain.shortest_length(from, to);
      ASSERT_EQ(path.has_value(), length.has_value());
      if (!path) continue;
      ++ways;
      ASSERT_NEAR(path->length(), *length, 1e-6);
      ASSERT_EQ(path->points().back(), to);
      ASSERT_TRUE(walks_on_free_cells(*path, grid));
    }
  }
  // Trials where both searches find nothing are skipped, so this makes sure that enough of the
  // 2400 compared real ways.
  EXPECT_GT(ways, 1000);
}

TEST(PathGrid, HasNoWayFromOutsideItsArea) {
  const PathGrid grid(kArea, {});
  EXPECT_TRUE(grid.shortest_path({10, 20}, {149.5, 89.5}));
  // Left and top belong to the area, right and bottom do not: x 10 is in and 150 is out. The last
  // point is far beyond what an int can hold.
  for (const Point outside : {Point{9.5, 30}, Point{150, 30}, Point{30, -1e18}}) {
    EXPECT_FALSE(grid.shortest_path(outside, {30, 30}));
    EXPECT_FALSE(grid.shortest_path({30, 30}, outside));
  }
  EXPECT_FALSE(PathGrid().shortest_path({}, {}));
}

TEST(Path, CarriesAStepRoundABendAndStopsAtTheEnd) {
  Path path({{0, 0}, {4, 0}, {4, 5}});
  Walker walker;
  // Of the 6, 4 go to the bend and 2 down the next leg; 3 remain, so the second step ends early at
  // the last point.
  EXPECT_FALSE(path.advance(walker, 6));
  EXPECT_EQ(walker.position(), (Point{4, 2}));
  EXPECT_EQ(walker.direction(), 270);
  EXPECT_TRUE(path.advance(walker, 6));
  EXPECT_EQ(walker.position(), (Point{4, 5}));
}

}  // namespace
}  // namespace oozeholm
