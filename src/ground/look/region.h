// A set of cells as a shape with a smooth edge.
#pragma once

#include <functional>
#include <optional>

#include "ground/cell_grid.h"

namespace oozeholm {

/// For each cell the nearest one that passes the test, or nothing if none does.
CellGrid<std::optional<Cell>> nearest_cells(int columns, int rows,
                                            const std::function<bool(Cell)>& test);

class Region {
 public:
  /// The cells of the range that pass the test. Depths stay true for `reach` cells around them.
  Region(CellRange range, int reach, const std::function<bool(Cell)>& test);

  /// Pixels from the edge: above 0 inside, below 0 outside.
  double depth_at(Point point) const;
  /// False only when no point of the box lies inside, or within so many pixels of the edge.
  bool comes_within(double margin, const Box& box) const;
  /// The region and its reach.
  Box box() const { return Box::from_corner(first_.corner(), depths_.size()); }

 private:
  void soften();

  Cell first_;
  CellGrid<double> depths_;
};

}  // namespace oozeholm
