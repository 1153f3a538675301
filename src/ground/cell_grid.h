// The 32-pixel cells into which an island is divided, and a value for each of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/geometry.h"

namespace oozeholm {

inline constexpr int kCellSize = 32;

struct Cell {
  int x = 0;
  int y = 0;

  constexpr Point corner() const { return Point{1.0 * x, 1.0 * y} * kCellSize; }
  constexpr Point centre() const { return corner() + Point{0.5, 0.5} * kCellSize; }

  friend constexpr bool operator==(Cell, Cell) = default;
  friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
};

inline Cell cell_at(Point point) {
  return {static_cast<int>(std::floor(point.x / kCellSize)),
          static_cast<int>(std::floor(point.y / kCellSize))};
}

/// Left, right, up, down.
inline constexpr std::array<Cell, 4> kCellSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
/// The eight neighbours, row by row.
inline constexpr std::array<Cell, 8> kCellRing{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

/// A rectangle of cells that a `for` walks row by row from the top, each row from the left.
struct CellRange {
  struct Iterator {
    Cell at;
    int left;
    int right;

    Cell operator*() const { return at; }
    void operator++() { at = at.x < right ? Cell{at.x + 1, at.y} : Cell{left, at.y + 1}; }
    bool operator==(const Iterator&) const = default;
  };

  Iterator begin() const { return {first, first.x, last.x}; }
  Iterator end() const { return {{first.x, std::max(first.y, last.y + 1)}, first.x, last.x}; }

  Cell first;
  Cell last;  ///< Included.
};

inline CellRange cells_under(const Box& box) {
  return {cell_at({box.left, box.top}), cell_at({box.right, box.bottom})};
}

template <class T>
class CellGrid {
 public:
  CellGrid() = default;
  CellGrid(int columns, int rows, const T& value = {})
      : columns_(columns), rows_(rows), values_(static_cast<std::size_t>(columns * rows), value) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  Size size() const { return {1.0 * columns_ * kCellSize, 1.0 * rows_ * kCellSize}; }
  CellRange cells() const { return {{0, 0}, {columns_ - 1, rows_ - 1}}; }
  bool holds(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < columns_ && cell.y < rows_;
  }

  /// A cell beyond the edge stands for the nearest one on it.
  T& operator[](Cell cell) { return values_[index(cell)]; }
  const T& operator[](Cell cell) const { return values_[index(cell)]; }

 private:
  std::size_t index(Cell cell) const {
    return static_cast<std::size_t>(std::clamp(cell.y, 0, rows_ - 1) * columns_ +
                                    std::clamp(cell.x, 0, columns_ - 1));
  }

  int columns_ = 0;
  int rows_ = 0;
  std::vector<T> values_;
};

}  // namespace oozeholm
