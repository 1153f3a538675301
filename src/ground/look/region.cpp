/*
 * Turns a set of cells into a field of signed depths that can be read at a point. The constructor
 * finds for each cell the nearest one on the other side of the edge, makes a depth of that
 * distance, and softens the result once. `depth_at` then blends the sixteen depths around a point,
 * so that the edge, where the depth is 0, runs in smooth curves.
 */
#include "ground/look/region.h"

namespace oozeholm {
namespace {

constexpr double kFarAway = 1000;
/// Softening must not wear away a spit or a strip that is one cell wide.
constexpr double kLeastCellDepth = 11;

int squared_length(Cell way) { return way.x * way.x + way.y * way.y; }

/// How much each of four evenly spaced values counts, between the second and the third.
std::array<double, 4> spline_weights(double t) {
  // The weights of a cubic B-spline, which add up to 1: for t = 0 they are 1/6, 4/6, 1/6 and 0.
  const double u = 1 - t;
  return {u * u * u / 6, (4 - 3 * t * t * (1 + u)) / 6, (4 - 3 * u * u * (1 + t)) / 6,
          t * t * t / 6};
}

CellRange bounds_of(CellRange range, const std::function<bool(Cell)>& test) {
  std::optional<CellRange> bounds;
  for (const Cell cell : range) {
    if (!test(cell)) continue;
    if (!bounds) bounds = {cell, cell};
    bounds->first.x = std::min(bounds->first.x, cell.x);
    bounds->last = {std::max(bounds->last.x, cell.x), cell.y};
  }
  return bounds.value_or(CellRange{});
}

}  // namespace

CellGrid<std::optional<Cell>> nearest_cells(int columns, int rows,
                                            const std::function<bool(Cell)>& test) {
  CellGrid<std::optional<Cell>> nearest(columns, rows);
  // The first pass learns from the left and the row above, the second, walking backwards, from the
  // right and the row below. Both need neighbours that were visited before.
  const auto learn_from_neighbours = [&](Cell cell, int way) {
    std::optional<Cell>& best = nearest[cell];
    for (const Cell side : {Cell{-way, 0}, Cell{-1, -way}, Cell{0, -way}, Cell{1, -way}}) {
      const std::optional<Cell> other = nearest[cell + side];
      if (other && (!best || squared_length(*other - cell) < squared_length(*best - cell))) {
        best = other;
      }
    }
  };
  for (const Cell cell : nearest.cells()) {
    if (test(cell)) {
      nearest[cell] = cell;
    } else {
      learn_from_neighbours(cell, 1);
    }
  }
  for (const Cell cell : nearest.cells()) learn_from_neighbours(nearest.cells().last - cell, -1);
  return nearest;
}

Region::Region(CellRange range, int reach, const std::function<bool(Cell)>& test) {
  const CellRange bounds = bounds_of(range, test);
  first_ = bounds.first - Cell{reach, reach};
  const Cell size = bounds.last - first_ + Cell{reach + 1, reach + 1};
  // The frame reaches past the cells that passed, so the test must also answer for cells outside
  // the range.
  const auto inside = nearest_cells(size.x, size.y, [&](Cell cell) { return test(first_ + cell); });
  const auto outside =
      nearest_cells(size.x, size.y, [&](Cell cell) { return inside[cell] != cell; });

  depths_ = {size.x, size.y};
  for (const Cell cell : depths_.cells()) {
    const bool within = inside[cell] == cell;
    const std::optional<Cell> across = (within ? outside : inside)[cell];
    const double gap = across ? distance(cell.corner(), across->corner()) : kFarAway;
    // Neighbouring cells lie a whole cell apart, so taking off half a cell gives them equal depths
    // of opposite sign, and the 0 falls on their shared side. With nothing across, the cell counts
    // as far away.
    depths_[cell] = (gap - kCellSize / 2.0) * (within ? 1 : -1);
  }
  soften();
}

void Region::soften() {
  const CellGrid<double> sharp = depths_;
  for (const Cell cell : sharp.cells()) {
    double sum = 4 * sharp[cell];
    // The weights 4, 2 and 1 add up to 16. With half a cell as h, a lone cell would sum to 4h - 8h
    // - 7.3h, below 0, and vanish without the least depth.
    for (const Cell way : kCellRing) sum += sharp[cell + way] * (squared_length(way) == 1 ? 2 : 1);
    depths_[cell] = sharp[cell] > 0 ? std::max(sum / 16, kLeastCellDepth) : sum / 16;
  }
}

bool Region::comes_within(double margin, const Box& box) const {
  // A depth is a blend of those up to two cells away, and so never exceeds them all.
  for (const Cell cell : cells_under(box.grown(1.5 * kCellSize))) {
    if (depths_[cell - first_] > -margin) return true;
  }
  return false;
}

double Region::depth_at(Point point) const {
  // Depths belong to the centres of cells, so the point is measured from the first centre, not
  // from the corner.
  const Point from_first = point - first_.centre();
  const Cell cell = cell_at(from_first);
  const Point within = (from_first - cell.corner()) * (1.0 / kCellSize);
  const auto across = spline_weights(within.x);
  double depth = 0;
  Cell at{0, cell.y - 1};
  for (const double down : spline_weights(within.y)) {
    at.x = cell.x - 1;
    for (const double weight : across) {
      depth += down * weight * depths_[at];
      ++at.x;
    }
    ++at.y;
  }
  return depth;
}

}  // namespace oozeholm
