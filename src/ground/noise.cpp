/*
 * Gives a smooth height, around 0, for a point: it finds the point's square in a turned lattice,
 * `span` pixels to a side, and blends the heights that the slopes at the four corners give there.
 * Nothing is stored or drawn at random, so patches painted apart agree at their edges.
 */
#include "ground/noise.h"

#include <cstdint>

namespace oozeholm {
namespace {

constexpr Point kSlopes[]{{1.6, 0},  {1.1, 1.1},   {0, 1.6},  {-1.1, 1.1},
                          {-1.6, 0}, {-1.1, -1.1}, {0, -1.6}, {1.1, -1.1}};

Point slope_at(int x, int y, int span) {
  std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1U ^
                       static_cast<std::uint32_t>(y) * 0x85ebca77U ^
                       static_cast<std::uint32_t>(span) * 0xc2b2ae3dU;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  // The top three bits pick one of the eight slopes.
  return kSlopes[bits >> 29];
}

double ease(double from, double to, double share) {
  // Flat at both ends, so that neighbouring squares join without a crease.
  return from + (to - from) * share * share * (3 - 2 * share);
}

}  // namespace

double noise(Point point, int span) {
  // Turned, so that no hump lines up with the cells.
  const Point at =
      Point{point.x * 0.8 + point.y * 0.6, point.y * 0.8 - point.x * 0.6} * (1.0 / span);
  const int x = static_cast<int>(std::floor(at.x));
  const int y = static_cast<int>(std::floor(at.y));
  const Point within{at.x - x, at.y - y};
  const auto height = [&](int right, int down) {
    const Point slope = slope_at(x + right, y + down, span);
    return slope.x * (within.x - right) + slope.y * (within.y - down);
  };
  return ease(ease(height(0, 0), height(1, 0), within.x),
              ease(height(0, 1), height(1, 1), within.x), within.y);
}

}  // namespace oozeholm
