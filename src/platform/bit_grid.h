// A large grid of flags that can tell quickly how far it is to the next one that is set.
#pragma once

#include <cstdint>
#include <vector>

namespace oozeholm {

/// Everything outside the grid counts as set.
class BitGrid {
 public:
  BitGrid() = default;
  BitGrid(int columns, int rows);

  bool test(int column, int row) const;
  /// Sets the columns from `first` up to, but without, `end`.
  void set_run(int row, int first, int end);
  /// The steps from a cell to the next set one in its row, to the right (`way` 1) or left (-1).
  int steps_to_set(int column, int row, int way) const;

 private:
  std::size_t word_index(int column, int row) const;

  int columns_ = 0;
  int rows_ = 0;
  int words_per_row_ = 0;
  std::vector<std::uint64_t> words_;
};

}  // namespace oozeholm
