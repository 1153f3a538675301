// Points, boxes and angles: pixels with y downward, degrees counterclockwise from the right.
#pragma once

#include <algorithm>
#include <cmath>

namespace oozeholm {

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box from_corner(Point corner, Size size) {
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
  }
  static constexpr Box centred(Point centre, Size size) {
    return from_corner(centre - Point{size.width / 2, size.height / 2}, size);
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  constexpr Box moved(Point by) const {
    return {left + by.x, top + by.y, right + by.x, bottom + by.y};
  }
  constexpr Box grown(double margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
  }

  /// Edges included.
  constexpr bool contains(Point p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  constexpr bool strictly_contains(Point p) const {
    return p.x > left && p.x < right && p.y > top && p.y < bottom;
  }
  /// Boxes that only share an edge do not overlap.
  constexpr bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }

  /// The smallest box that holds both.
  constexpr Box joined(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  friend constexpr bool operator==(const Box&, const Box&) = default;
};

constexpr double squared_distance(Point a, Point b) {
  const Point d = b - a;
  return d.x * d.x + d.y * d.y;
}

inline double distance(Point a, Point b) { return std::sqrt(squared_distance(a, b)); }

/// The same angle within [0, 360).
double normalised(double degrees);

/// The signed turn from one direction to another, within (-180, 180].
double turn_between(double from, double to);

/// Exactly 0, 90, 180 or 270 along the axes, and 0 between equal points.
double direction_between(Point from, Point to);

/// One pixel in a direction. Along an axis the other coordinate is exactly 0, so that whatever
/// walks along a row stays on it.
Point heading(double degrees);

}  // namespace oozeholm
