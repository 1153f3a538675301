// The cells under smooth shapes that are given by a few points.
#pragma once

#include <span>

#include "ground/cell_grid.h"

namespace oozeholm {

/// Those whose middle lies inside the closed curve through the points.
std::vector<Cell> cells_within(std::span<const Point> outline);

/// Those whose middle lies under a brush, `width` pixels wide, drawn through the points. Some come
/// more than once.
std::vector<Cell> cells_brushed(std::span<const Point> line, double width);

/// A chain from the first point's cell to the last's, in which each cell has the next at its side.
std::vector<Cell> cells_along(std::span<const Point> line);

}  // namespace oozeholm
