/*
 * Measures a line of points and moves a walker along it, spending one length on as many legs as it
 * covers.
 */
#include "platform/path.h"

#include "platform/motion.h"

namespace oozeholm {

double Path::length() const {
  double total = 0;
  for (std::size_t i = 1; i < points_.size(); ++i) total += distance(points_[i - 1], points_[i]);
  return total;
}

bool Path::advance(Instance& walker, double length) {
  for (; !finished() && length >= 0; ++next_) {
    // Measured before the step, because afterwards the walker may already stand on the point.
    const double leg = distance(walker.position(), points_[next_]);
    if (!step_straight(walker, points_[next_], length)) break;
    length -= leg;
  }
  return finished();
}

}  // namespace oozeholm
