#include "ground/obstacles.h"

#include "platform/bit_grid.h"

namespace oozeholm {
namespace {

/// The side of the squares that are free or blocked. Finer ones would only slow the search down.
constexpr int kSquare = 8;
// Pixels from a road's middle line, or from a centre, to the middle of a free square.
constexpr double kRoadReach = 7;
constexpr double kTownReach = 52;
constexpr double kPlotReach = 42;

int square_at(double place) { return static_cast<int>(std::max(place, 0.0)) / kSquare; }

void clear_along(const Stretch& line, double reach, const IslandGround& ground, BitGrid& free) {
  const Box box = line.box().grown(reach);
  for (int y = square_at(box.top); y <= square_at(box.bottom); ++y) {
    for (int x = square_at(box.left); x <= square_at(box.right); ++x) {
      const Point middle = Point{x + 0.5, y + 0.5} * kSquare;
      if (free.test(x, y) || is_water(ground.terrain(cell_at(middle)))) continue;
      if (line.distance_to(middle) <= reach) free.set_run(y, x, x + 1);
    }
  }
}

BitGrid free_squares(const IslandGround& ground, std::span<const Stretch> roads) {
  const Size size = ground.cells.size();
  BitGrid free(square_at(size.width), square_at(size.height));
  for (const Stretch& stretch : roads) clear_along(stretch, kRoadReach, ground, free);
  for (const Cell cell : ground.cells.cells()) {
    const Terrain terrain = ground.terrain(cell);
    if (terrain == Terrain::kRoad) {
      const Point spot = road_spot(ground, cell);
      clear_along({spot, spot}, kSquare, ground, free);
    } else if (is_centre(terrain)) {
      const double reach = terrain == Terrain::kTownCentre ? kTownReach : kPlotReach;
      clear_along({cell.centre(), cell.centre()}, reach, ground, free);
    }
  }
  return free;
}

}  // namespace

std::vector<Box> obstacles_of(const IslandGround& ground, std::span<const Stretch> roads) {
  const BitGrid free = free_squares(ground, roads);
  const int columns = square_at(ground.cells.size().width);
  std::vector<Box> boxes;
  // For each column, the latest box that starts in it. A run of the same width lengthens it.
  std::vector<std::size_t> latest(static_cast<std::size_t>(columns));
  for (int y = 0; y < square_at(ground.cells.size().height); ++y) {
    for (int x = 0; x < columns; ++x) {
      if (free.test(x, y)) continue;
      const int length = free.steps_to_set(x, y, 1);
      const Box run =
          Box::from_corner(Point{1.0 * x, 1.0 * y} * kSquare, {1.0 * length * kSquare, kSquare});
      std::size_t& above = latest[static_cast<std::size_t>(x)];
      if (above < boxes.size() &&
          boxes[above] == Box{run.left, boxes[above].top, run.right, run.top}) {
        boxes[above].bottom = run.bottom;
      } else {
        above = boxes.size();
        boxes.push_back(run);
      }
      x += length;
    }
  }
  return boxes;
}

}  // namespace oozeholm
