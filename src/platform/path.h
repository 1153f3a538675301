// A line of points, and how far along it a walker has come.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/geometry.h"

namespace oozeholm {

class Instance;

class Path {
 public:
  /// Leads nowhere, and so is finished.
  Path() = default;
  explicit Path(std::vector<Point> points) : points_(std::move(points)) {}

  /// From the start to the goal, both included.
  const std::vector<Point>& points() const { return points_; }
  double length() const;

  /// The index of the first point that the walker has yet to reach.
  std::size_t next() const { return next_; }
  bool finished() const { return next_ == points_.size(); }

  /// Moves the walker `length` pixels along, round any bends, and faces it that way. True when it
  /// stands at the end.
  bool advance(Instance& walker, double length);

 private:
  std::vector<Point> points_;
  std::size_t next_ = 0;
};

}  // namespace oozeholm
