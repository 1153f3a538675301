/*
 * Finds shortest ways between points by searching a graph of obstacle corners. The constructor
 * does the costly work: it marks blocked cells, finds the corners, links those that reach each
 * other and surveys them from the beacons. `shortest_path` then turns its ends into cells, lets
 * `search` choose the corners between them and puts the bends back in. Queries only read what the
 * constructor built, so a change to the obstacles needs a new grid.
 */
#include "platform/path_grid.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>

namespace oozeholm {
namespace {

/// Finite, so that two corners which a beacon does not reach have the same survey.
constexpr double kUnreached = 1e9;

/// Of equally good corners, prefers the one nearer the goal. Far too slight to lengthen a way.
constexpr double kTieBreak = 1 + 1e-10;

/// Corners, each with a length; the shortest comes first.
using Lead = std::pair<double, std::size_t>;
using Leads = std::priority_queue<Lead, std::vector<Lead>, std::greater<>>;

int sign(int value) { return (value > 0) - (value < 0); }

int within(double value, double low, double high) {
  return static_cast<int>(std::clamp(value, low, high));
}

template <class T>
void sort_without_repeats(std::vector<T>& values) {
  std::ranges::sort(values);
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

// The order of the steps matters: corners can be judged only once all obstacles are marked, and
// linked only once all corners are stops. `stops_down_` has its width and height swapped because
// each of its rows holds a column of the area.
PathGrid::PathGrid(const Box& area, std::span<const Box> obstacles)
    : area_(area),
      blocked_(static_cast<int>(area.width()), static_cast<int>(area.height())),
      stops_across_(blocked_),
      stops_down_(static_cast<int>(area.height()), static_cast<int>(area.width())) {
  std::vector<Block> blocks;
  for (const Box& obstacle : obstacles) {
    const Box box = obstacle.moved({-area.left, -area.top});
    // Rounds outward, so that a box from 2.5 to 4.2 blocks cells 2, 3 and 4. Clamping leaves a box
    // outside the area with no cells.
    const Block& block =
        blocks.emplace_back(Block{{within(std::floor(box.left), 0, area.width()),
                                   within(std::floor(box.top), 0, area.height())},
                                  {within(std::ceil(box.right), 0, area.width()),
                                   within(std::ceil(box.bottom), 0, area.height())}});
    add_stops(block);
  }
  // Copied before the corners are added, so a stop that is not blocked must be a corner.
  blocked_ = stops_across_;

  for (const Block& block : blocks) find_corners(block);
  // `corner_index` searches by halves and needs the order. Adjoining obstacles can yield the same
  // corner twice.
  sort_without_repeats(corners_);
  for (const Cell corner : corners_) add_stops({corner, corner + Cell{1, 1}});

  neighbours_.resize(corners_.size());
  for (std::size_t corner = 0; corner < corners_.size(); ++corner) {
    // Looks go diagonally first, so one corner may find another that does not find it in return.
    // Linking both ways makes up for that.
    for (const std::size_t other : corners_in_reach(corners_[corner])) {
      neighbours_[corner].push_back(other);
      neighbours_[other].push_back(corner);
    }
  }
  for (auto& neighbours : neighbours_) sort_without_repeats(neighbours);
  survey_from_beacons();
}

bool PathGrid::blocked(Point point) const { return is_blocked(cell_at(point)); }

std::optional<Path> PathGrid::shortest_path(Point from, Point to) const {
  if (blocked(from) || blocked(to)) return std::nullopt;
  const auto cells = search(cell_at(from), cell_at(to));
  if (!cells) return std::nullopt;

  std::vector<Point> points{from};
  const auto pass = [&](Point point) {
    if (point != points.back()) points.push_back(point);
  };
  Cell last = cells->front();
  for (const Cell cell : *cells) {
    // `search` promises only that the way is open from one of its two ends. From (0, 0) to (5, 2)
    // the bend is at (2, 2) if diagonal first is free, and otherwise at (3, 0), as seen from the
    // far end. Where there is no bend, `pass` drops the repeated point.
    pass(point_of(open_way(last, cell) ? bend_between(last, cell) : bend_between(cell, last)));
    pass(point_of(cell));
    last = cell;
  }
  pass(to);
  return Path(std::move(points));
}

// A diagonal step covers one across and one down at a length of √2. For 5 across and 2 down that
// gives 5 + 0.414 * 2, about 5.83.
double PathGrid::open_length(Cell a, Cell b) {
  const int across = std::abs(a.x - b.x);
  const int down = std::abs(a.y - b.y);
  return std::max(across, down) + (std::numbers::sqrt2 - 1) * std::min(across, down);
}

PathGrid::Cell PathGrid::bend_between(Cell from, Cell to) {
  const Cell way = to + from * -1;
  return from + Cell{sign(way.x), sign(way.y)} * std::min(std::abs(way.x), std::abs(way.y));
}

PathGrid::Cell PathGrid::cell_at(Point point) const {
  if (!area_.contains(point)) return {-1, -1};
  return {static_cast<int>(point.x - area_.left), static_cast<int>(point.y - area_.top)};
}

Point PathGrid::point_of(Cell cell) const { return {area_.left + cell.x, area_.top + cell.y}; }

// A diagonal step also needs both cells beside it free. For a straight step those tests fall on
// the target and on `from`, so `from` itself must be free.
bool PathGrid::can_step(Cell from, Cell way) const {
  return !is_blocked(from + way) && !is_blocked(from + Cell{way.x, 0}) &&
         !is_blocked(from + Cell{0, way.y});
}

void PathGrid::add_stops(const Block& block) {
  const auto& [first, end] = block;
  for (int y = first.y; y < end.y; ++y) stops_across_.set_run(y, first.x, end.x);
  for (int x = first.x; x < end.x; ++x) stops_down_.set_run(x, first.y, end.y);
}

void PathGrid::find_corners(const Block& block) {
  for (const int x : {block.first.x, block.end.x - 1}) {
    for (const int y : {block.first.y, block.end.y - 1}) {
      for (const Cell outward : {Cell{-1, -1}, Cell{1, -1}, Cell{-1, 1}, Cell{1, 1}}) {
        const Cell tip{x, y};
        // An empty block has tips that need not be blocked, hence the first test. The second
        // rejects corners that another obstacle covers or adjoins. A block whose last cell is (4,
        // 4) gives (5, 5) if (5, 4) and (4, 5) are free too.
        if (is_blocked(tip) && can_step(tip, outward)) corners_.push_back(tip + outward);
      }
    }
  }
}

int PathGrid::steps_to_stop(Cell from, Cell way) const {
  return way.y == 0 ? stops_across_.steps_to_set(from.x, from.y, way.x)
                    : stops_down_.steps_to_set(from.y, from.x, way.y);
}

// Meant only for cells that are corners; for others it gives the place where they would be
// inserted.
std::size_t PathGrid::corner_index(Cell cell) const {
  return static_cast<std::size_t>(std::ranges::lower_bound(corners_, cell) - corners_.begin());
}

std::vector<std::size_t> PathGrid::corners_in_reach(Cell from) const {
  std::vector<std::size_t> found;
  if (stops_across_.test(from.x, from.y)) found.push_back(corner_index(from));
  for (const Cell way : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
    const Cell stop = from + way * steps_to_stop(from, way);
    if (!is_blocked(stop)) found.push_back(corner_index(stop));
  }
  for (const Cell way : {Cell{-1, -1}, Cell{1, -1}, Cell{-1, 1}, Cell{1, 1}}) {
    sweep(from, way, found);
  }
  return found;
}

/// Walks along the diagonal and looks down both of its sides. Whatever lies beyond an earlier
/// look's end is reached as quickly by way of another corner.
void PathGrid::sweep(Cell from, Cell diagonal, std::vector<std::size_t>& found) const {
  struct Side {
    Cell way;
    int reach;
  };
  const Cell across{diagonal.x, 0};
  const Cell down{0, diagonal.y};
  Side sides[] = {{across, steps_to_stop(from, across)}, {down, steps_to_stop(from, down)}};
  for (Cell at = from; can_step(at, diagonal);) {
    at = at + diagonal;
    // `can_step` has shown this cell to be free, so a stop here is a corner. What lies beyond is
    // left to that corner's own links.
    if (stops_across_.test(at.x, at.y)) {
      found.push_back(corner_index(at));
      return;
    }
    for (Side& side : sides) {
      const int steps = steps_to_stop(at, side.way);
      // If a look from column 0 ended after 6 steps, one from column 1 ends at column 6 again
      // after 5 steps and counts. After 6 steps it would end at column 7, beyond the earlier one,
      // and is skipped.
      if (steps >= side.reach) continue;
      side.reach = steps;
      const Cell stop = at + side.way * steps;
      if (!is_blocked(stop)) found.push_back(corner_index(stop));
    }
  }
}

/// Whether the way that goes diagonally first is free.
bool PathGrid::open_way(Cell from, Cell to) const {
  for (Cell at = from; at != to;) {
    const Cell way{sign(to.x - at.x), sign(to.y - at.y)};
    if (!can_step(at, way)) return false;
    const int straight = std::abs(to.x - at.x + to.y - at.y);
    const bool diagonal = way.x != 0 && way.y != 0;
    // Straight stretches are leapt up to the cell before the next stop. If that stop is a corner
    // right ahead, the lower bound of 1 steps onto it, and the upper bound keeps the leap from
    // passing `to`.
    at = at + way * (diagonal ? 1 : std::clamp(steps_to_stop(at, way) - 1, 1, straight));
  }
  return true;
}

std::vector<double> PathGrid::lengths_from(std::size_t corner) const {
  std::vector<double> lengths(corners_.size(), kUnreached);
  Leads open;
  open.emplace(lengths[corner] = 0, corner);
  while (!open.empty()) {
    const auto [length, at] = open.top();
    open.pop();
    // A corner is queued again whenever a shorter way to it turns up, so outdated entries are
    // dropped here.
    if (length > lengths[at]) continue;
    for (const std::size_t next : neighbours_[at]) {
      const double onward = length + open_length(corners_[at], corners_[next]);
      if (onward < lengths[next]) open.emplace(lengths[next] = onward, next);
    }
  }
  return lengths;
}

/// Each beacon is the corner that lies farthest from those before it.
void PathGrid::survey_from_beacons() {
  if (corners_.empty()) return;
  surveys_.resize(corners_.size());
  std::vector<double> from_beacons(corners_.size(), kUnreached);
  for (std::size_t beacon = 0; beacon < Survey().size(); ++beacon) {
    // At first all are equally far, and corner 0 is taken. Corners that no beacon reaches stay at
    // `kUnreached` and so come next. With fewer than eight corners, corner 0 is surveyed again,
    // which changes no bound.
    const auto farthest = std::ranges::max_element(from_beacons) - from_beacons.begin();
    const std::vector<double> lengths = lengths_from(static_cast<std::size_t>(farthest));
    for (std::size_t corner = 0; corner < corners_.size(); ++corner) {
      surveys_[corner][beacon] = lengths[corner];
      from_beacons[corner] = std::min(from_beacons[corner], lengths[corner]);
    }
  }
}

PathGrid::Survey PathGrid::survey_of(Cell cell, std::span<const std::size_t> in_reach) const {
  Survey survey;
  survey.fill(kUnreached);
  for (const std::size_t corner : in_reach) {
    const double last_leg = open_length(corners_[corner], cell);
    for (std::size_t beacon = 0; beacon < survey.size(); ++beacon) {
      // A beacon out of reach stays at exactly `kUnreached`, so it adds nothing to the bound for
      // corners that it does not reach either.
      survey[beacon] = std::min(survey[beacon], surveys_[corner][beacon] + last_leg);
    }
  }
  return survey;
}

double PathGrid::least_length(std::size_t corner, Cell goal, const Survey& goal_survey) const {
  double least = open_length(corners_[corner], goal);
  for (std::size_t beacon = 0; beacon < goal_survey.size(); ++beacon) {
    // If a beacon lies 100 from the goal and 30 from the corner, at least 70 separate the two. The
    // largest of several lower bounds is still one.
    least = std::max(least, std::abs(goal_survey[beacon] - surveys_[corner][beacon]));
  }
  return least;
}

/// A* over the corners. Gives the ends and the corners between them.
std::optional<std::vector<PathGrid::Cell>> PathGrid::search(Cell from, Cell to) const {
  // A way open from either end has the least length possible, so no detour needs a look.
  if (open_way(from, to) || open_way(to, from)) return std::vector{from, to};

  constexpr std::size_t kStart = std::numeric_limits<std::size_t>::max();
  struct Visit {
    double length = kUnreached;
    std::size_t previous = kStart;
    bool reaches_goal = false;
    bool done = false;
  };
  std::vector<Visit> visits(corners_.size());
  const std::vector<std::size_t> last_corners = corners_in_reach(to);
  for (const std::size_t corner : last_corners) visits[corner].reaches_goal = true;
  const Survey goal_survey = survey_of(to, last_corners);

  Leads open;
  const auto arrive = [&](std::size_t corner, std::size_t previous, double length) {
    Visit& visit = visits[corner];
    // Corners that are done stay done. This relies on `least_length` falling by no more than the
    // distance between two neighbours, the tiny tie-break aside.
    if (visit.done || length >= visit.length) return;
    visit.length = length;
    visit.previous = previous;
    open.emplace(length + least_length(corner, to, goal_survey) * kTieBreak, corner);
  };
  for (const std::size_t corner : corners_in_reach(from)) {
    arrive(corner, kStart, open_length(from, corners_[corner]));
  }

  while (!open.empty()) {
    const std::size_t corner = open.top().second;
    open.pop();
    Visit& visit = visits[corner];
    if (std::exchange(visit.done, true)) continue;
    // From such a corner the bound is the true rest of the way. Its place in the queue thus stood
    // for the whole length, and what is still queued cannot beat it beyond the tie-break.
    if (visit.reaches_goal) {
      std::vector<Cell> cells{to};
      for (auto at = corner; at != kStart; at = visits[at].previous) cells.push_back(corners_[at]);
      cells.push_back(from);
      std::ranges::reverse(cells);
      return cells;
    }
    for (const std::size_t next : neighbours_[corner]) {
      arrive(next, corner, visit.length + open_length(corners_[corner], corners_[next]));
    }
  }
  return std::nullopt;
}

}  // namespace oozeholm
