// The 16-pixel quarters of the cells, on which trees and decorations are set out.
#pragma once

#include "ground/cell_grid.h"

namespace oozeholm {

inline constexpr int kHalfCellSize = kCellSize / 2;

template <class T>
CellRange half_cells_of(const CellGrid<T>& grid) {
  return {{0, 0}, {2 * grid.columns() - 1, 2 * grid.rows() - 1}};
}
constexpr Cell cell_holding(Cell half) { return {half.x / 2, half.y / 2}; }
constexpr Point corner_of_half(Cell half) { return half.corner() * 0.5; }

}  // namespace oozeholm
