/*
 * Wraps angles into a single turn and converts between points and directions, with the axes
 * treated apart so that they come out exact. The other functions here reduce their angles through
 * `normalised`.
 */
#include "platform/geometry.h"

#include <numbers>

namespace oozeholm {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

}  // namespace

double normalised(double degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  const double wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle rounds up to a whole turn.
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

double turn_between(double from, double to) {
  const double turn = normalised(to - from);
  return turn > 180 ? turn - 360 : turn;
}

double direction_between(Point from, Point to) {
  if (from.y == to.y) return to.x < from.x ? 180 : 0;
  if (from.x == to.x) return to.y < from.y ? 90 : 270;
  // y grows downward, so the rows are subtracted the other way round: from (0, 0) to (1, -1) gives
  // atan2(1, 1), which is 45 degrees.
  return normalised(std::atan2(from.y - to.y, to.x - from.x) / kRadiansPerDegree);
}

Point heading(double degrees) {
  const double angle = normalised(degrees);
  if (angle == 0) return {1, 0};
  if (angle == 90) return {0, -1};
  if (angle == 180) return {-1, 0};
  if (angle == 270) return {0, 1};
  return {std::cos(angle * kRadiansPerDegree), -std::sin(angle * kRadiansPerDegree)};
}

}  // namespace oozeholm
