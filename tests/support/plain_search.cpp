/*
 * Runs A* over one-pixel cells, as an exact reference for route lengths. The constructor marks the
 * area's cells free and then blocks those of the obstacles, leaving the rim blocked. Each search
 * first undoes the lengths that the previous one left behind, so one object can answer many
 * queries in turn.
 */
#include "support/plain_search.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <queue>
#include <tuple>

namespace oozeholm {
namespace {

constexpr double kUnreached = std::numeric_limits<double>::infinity();

}  // namespace

PlainSearch::PlainSearch(const Box& area, std::span<const Box> obstacles)
    : frame_(area.grown(1)),
      columns_(static_cast<int>(frame_.width())),
      free_(static_cast<std::size_t>(frame_.width() * frame_.height())),
      lengths_(free_.size(), kUnreached) {
  const auto fill = [&](const Box& box, char value) {
    // Clamping to the area keeps the rim at 0, so a step from a free cell never leaves the arrays.
    for (double y = std::max(box.top, area.top); y < std::min(box.bottom, area.bottom); ++y) {
      for (double x = std::max(box.left, area.left); x < std::min(box.right, area.right); ++x) {
        free_[static_cast<std::size_t>(index_of({x, y}))] = value;
      }
    }
  };
  fill(area, 1);
  for (const Box& obstacle : obstacles) fill(obstacle, 0);
}

int PlainSearch::index_of(Point point) const {
  return static_cast<int>((point.y - frame_.top) * columns_ + point.x - frame_.left);
}

std::optional<double> PlainSearch::shortest_length(Point from, Point to) {
  for (const int index : touched_) length_at(index) = kUnreached;
  touched_.clear();
  const int goal = index_of(to);
  if (!free(index_of(from)) || !free(goal)) return std::nullopt;

  using Entry = std::tuple<double, double, int>;  // The estimate, the length so far, the cell.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const auto arrive = [&](int index, double length) {
    // The tolerance keeps rounding differences between equally long ways from queueing a cell
    // again.
    if (length >= length_at(index) - 1e-9) return;
    length_at(index) = length;
    touched_.push_back(index);
    const int across = std::abs(index % columns_ - goal % columns_);
    const int down = std::abs(index / columns_ - goal / columns_);
    // The length if nothing were in the way: 5 across and 2 down give 5 + 0.414 * 2 = 5.83, two
    // diagonal steps and three straight ones.
    const double rest = std::max(across, down) + (std::numbers::sqrt2 - 1) * std::min(across, down);
    open.emplace(length + rest, length, index);
  };
  arrive(index_of(from), 0);
  while (!open.empty()) {
    const auto [estimate, length, index] = open.top();
    open.pop();
    if (index == goal) return length;
    // A shorter way to this cell was found after this entry was queued.
    if (length > length_at(index)) continue;
    for (const int across : {-1, 0, 1}) {
      for (const int down : {-columns_, 0, columns_}) {
        // A diagonal step needs both cells beside it free, so no way cuts a corner.
        if (!free(index + across) || !free(index + down) || !free(index + across + down)) continue;
        arrive(index + across + down, length + (across && down ? std::numbers::sqrt2 : 1));
      }
    }
  }
  return std::nullopt;
}

}  // namespace oozeholm
