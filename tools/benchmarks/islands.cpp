// What it costs to enter an island, to paint its ground, and to find a way across it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "desktop/screenshot.h"
#include "ground/painter.h"
#include "islands/island_file.h"
#include "support/plain_search.h"
#include "support/test_game.h"

namespace oozeholm {
namespace {

constexpr int kTownsAcross = 4;
constexpr int kTownsDown = 3;

std::string text_of(Cell cell) {
  return std::to_string(cell.x) + "," + std::to_string(cell.y) + " ";
}

/// Eight million pixels, with twelve towns of five plots that winding roads join to their
/// neighbours.
std::string large_island() {
  std::string text =
      "island size=100,80 climate=meadow\nland 4,4 50,3 96,4 97,40 96,76 50,77 4,76 3,40\n";
  int territory = 0;
  for (const auto [column, row] : CellRange{{0, 0}, {kTownsAcross - 1, kTownsDown - 1}}) {
    // Towns stand at x 17, 39, 61 and 83 and at y 17, 40 and 63. Their plots lie at most 7 cells
    // to the side and 8 up or down, so they stay between 10 and 89 across and 9 and 71 down,
    // inside the 100 by 80 cells.
    const Cell at{17 + 22 * column, 17 + 23 * row};
    const std::string town = std::to_string(++territory);
    // Both arguments are offsets from the town, not cells of the island.
    const auto road = [&](Cell bend, Cell end) {
      text += "road " + text_of(at) + text_of(at + bend) + text_of(at + end) + "\n";
    };
    text += "town " + town +
            " grey level=1 stock=0 collectors=3 food=45,45 resources=-45,45 at=" + text_of(at) +
            "\n";
    int plot = 0;
    for (const Cell way : {Cell{-6, -5}, Cell{5, -7}, Cell{-7, 5}, Cell{6, 8}, Cell{-1, -8}}) {
      text += "plot " + town + "." + std::to_string(++plot) + " at=" + text_of(at + way) + "\n";
      // Whole-number division puts the bend off the straight line: for the plot at -7,5 it falls
      // at -2,2.
      road({way.x / 3, way.y / 2}, way);
    }
    // A town draws only the roads to its right and lower neighbours, so no pair is joined twice.
    // The ends, 22 and 23, must match the spacing of the towns above.
    if (column + 1 < kTownsAcross) road({11, 3}, {22, 0});
    if (row + 1 < kTownsDown) road({-3, 12}, {0, 23});
  }
  return text;
}

double seconds_for(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  // The result goes to the library so that the compiler cannot drop the work as unused.
  benchmark::DoNotOptimize(work());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void paths_against_plain_search(benchmark::State& state) {
  const IslandRecords island = read_island(large_island());
  // The painting and the picks below share this generator, so a painter that takes more or fewer
  // numbers from it also changes which paths are measured.
  Random random(1);
  TileLayers tiles;
  const GroundSpots spots = paint_ground(island.ground, random, tiles);
  const Box area = Box::from_corner({}, island.ground.cells.size());
  PathGrid grid;
  // The work returns an address, so that no copy of the finished grid falls within the measured
  // time.
  state.counters["build_ms"] = 1000 * seconds_for([&] {
                                 return &(grid = {area, spots.obstacles});
                               });
  PlainSearch plain(area, spots.obstacles);

  double quick = 0;
  double slow = 0;
  for (auto _ : state) {
    const Point from = random.pick(spots.markers);
    const Point to = random.pick(spots.markers);
    // Each search is timed by hand, because the benchmark's own time covers both. They get the
    // same pair, which may be one marker twice.
    slow += seconds_for([&] { return plain.shortest_length(from, to); });
    quick += seconds_for([&] { return grid.shortest_path(from, to); });
  }
  state.counters["path_ms"] = {1000 * quick, benchmark::Counter::kAvgIterations};
  state.counters["plain_ms"] = {1000 * slow, benchmark::Counter::kAvgIterations};
  // A ratio of the totals, in which long searches weigh more than short ones.
  state.counters["times_faster"] = slow / quick;
}
BENCHMARK(paths_against_plain_search)->Iterations(100)->Unit(benchmark::kMillisecond);

void entering_the_tutorial_island(benchmark::State& state) {
  const TempDir files;
  TestGame game(files);
  for (auto _ : state) game.enter_afresh(RoomId::rm_islandtutorial);
}
BENCHMARK(entering_the_tutorial_island)->Unit(benchmark::kMillisecond);

/// Every patch of ground is new, as in the frame after the room has changed.
void first_picture_of_an_island(benchmark::State& state) {
  const TempDir files;
  TestGame game(files);
  Screenshots screen;
  for (auto _ : state) {
    // Entering the room stays off the clock, so that only drawing and painting count.
    state.PauseTiming();
    game.enter_afresh(RoomId::rm_islandtutorial);
    state.ResumeTiming();
    screen.paint(game.draw());
  }
}
BENCHMARK(first_picture_of_an_island)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oozeholm
