// A* from cell to cell: the slow and obvious search that the path grid is measured against.
#pragma once

#include "platform/path_grid.h"

namespace oozeholm {

class PlainSearch {
 public:
  PlainSearch(const Box& area, std::span<const Box> obstacles);

  /// Between points on whole pixels. Nothing when there is no way.
  std::optional<double> shortest_length(Point from, Point to);

 private:
  int index_of(Point point) const;
  bool free(int index) const { return free_[static_cast<std::size_t>(index)] != 0; }
  double& length_at(int index) { return lengths_[static_cast<std::size_t>(index)]; }

  Box frame_;  ///< The area and a blocked rim around it.
  int columns_;
  std::vector<char> free_;
  std::vector<double> lengths_;
  std::vector<int> touched_;
};

}  // namespace oozeholm
