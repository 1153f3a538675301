/*
 * Turns a few given points into a smooth curve, and that curve into cells. An outline is filled
 * row by row between its crossings, a brush collects the cells near each curve point, and a path
 * is walked cell by cell with its loops cut out. All three need at least one point.
 */
#include "islands/file/shapes.h"

namespace oozeholm {
namespace {

constexpr double kCurveStep = 8;  // pixels, roughly

/// Points close together on a Catmull-Rom curve through those given.
std::vector<Point> curve_through(std::span<const Point> points, bool closed) {
  const int count = static_cast<int>(points.size());
  // Neighbours past the ends are asked for as well. A closed curve wraps round, so -1 is the last
  // point, and an open one repeats its end point.
  const auto point = [&](int index) {
    return points[static_cast<std::size_t>(closed ? (index + count) % count
                                                  : std::clamp(index, 0, count - 1))];
  };
  std::vector<Point> curve{points.front()};
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Point from = point(i);
    const Point to = point(i + 1);
    // The inner control points of a cubic Bézier piece. With points at x 0, 60 and 120, the piece
    // from 60 leaves towards 60 + 120 / 6 = 80, a third of the way.
    const Point leaving = from + (to - point(i - 1)) * (1.0 / 6);
    const Point arriving = to - (point(i + 2) - from) * (1.0 / 6);
    // The added 1 keeps the count above zero for points that coincide. A gap of 20 pixels gives 2
    // + 1 = 3 steps.
    const int steps = static_cast<int>(distance(from, to) / kCurveStep) + 1;
    for (int step = 1; step <= steps; ++step) {
      const double t = 1.0 * step / steps;
      const double u = 1 - t;
      curve.push_back(from * (u * u * u) + leaving * (3 * u * u * t) + arriving * (3 * u * t * t) +
                      to * (t * t * t));
    }
  }
  return curve;
}

}  // namespace

std::vector<Cell> cells_within(std::span<const Point> outline) {
  const std::vector<Point> curve = curve_through(outline, true);
  const auto [top, bottom] = std::ranges::minmax(curve, {}, &Point::y);
  std::vector<Cell> cells;
  for (int row = cell_at(top).y; row <= cell_at(bottom).y; ++row) {
    const double y = Cell{0, row}.centre().y;
    std::vector<int> crossings;  // The first column to the right of each.
    for (std::size_t i = 1; i < curve.size(); ++i) {
      const Point a = curve[i - 1];
      const Point b = curve[i];
      // A point exactly on the row's middle counts as below it, so a corner there is not counted
      // wrongly. Level pieces are skipped too, which keeps the division below from dividing by
      // zero.
      if ((a.y < y) == (b.y < y)) continue;
      const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
      // Half a cell is added because middles decide: a crossing at 10.4 cells gives column 10, one
      // at 10.6 gives column 11.
      crossings.push_back(cell_at({x + kCellSize / 2.0, y}).x);
    }
    std::ranges::sort(crossings);
    // The curve ends where it began, so crossings come in pairs. 3 and 7 fill columns 3 to 6.
    for (std::size_t i = 1; i < crossings.size(); i += 2) {
      for (int x = crossings[i - 1]; x < crossings[i]; ++x) cells.push_back({x, row});
    }
  }
  return cells;
}

std::vector<Cell> cells_brushed(std::span<const Point> line, double width) {
  std::vector<Cell> cells;
  for (const Point point : curve_through(line, false)) {
    for (const Cell cell : cells_under(Box::centred(point, {width, width}))) {
      if (distance(cell.centre(), point) <= width / 2) cells.push_back(cell);
    }
  }
  return cells;
}

std::vector<Cell> cells_along(std::span<const Point> line) {
  std::vector<Cell> chain{cell_at(line.front())};
  const auto go_to = [&](Cell cell) {
    // A cell beside an earlier one leaves out the detour between them.
    const auto joins = std::ranges::find_if(chain, [&](Cell earlier) {
      return std::abs(earlier.x - cell.x) + std::abs(earlier.y - cell.y) <= 1;
    });
    // The chain (0,0) (1,0) (2,0) (2,1) going to (1,1) is cut back to (1,0), the earliest cell
    // beside it. A cell must come that has such a neighbour, or there is no joint to cut at.
    chain.erase(joins + 1, chain.end());
    if (chain.back() != cell) chain.push_back(cell);
  };
  for (const Point point : curve_through(line, false)) {
    const Cell cell = cell_at(point);
    // A diagonal move is split, sideways first: from (3,3) to (4,4) it passes (4,3), so that cells
    // always meet at a side.
    if (cell.x != chain.back().x) go_to({cell.x, chain.back().y});
    if (cell.y != chain.back().y) go_to(cell);
  }
  return chain;
}

}  // namespace oozeholm
