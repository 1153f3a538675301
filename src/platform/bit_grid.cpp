/*
 * Packs the flags into 64-bit words, with every row starting on a new word, so that runs are set
 * and searched a word at a time. set_run does not check its range, so callers must keep it inside
 * the grid.
 */
#include "platform/bit_grid.h"

#include <algorithm>
#include <bit>

namespace oozeholm {
namespace {

constexpr int kWordBits = 64;
constexpr std::uint64_t kAllSet = ~std::uint64_t{0};

}  // namespace

BitGrid::BitGrid(int columns, int rows)
    : columns_(columns),
      rows_(rows),
      words_per_row_((columns + kWordBits - 1) / kWordBits),
      words_(word_index(0, rows)) {}

std::size_t BitGrid::word_index(int column, int row) const {
  return static_cast<std::size_t>(row * words_per_row_ + column / kWordBits);
}

bool BitGrid::test(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return true;
  return (words_[word_index(column, row)] >> column % kWordBits & 1) != 0;
}

void BitGrid::set_run(int row, int first, int end) {
  while (first < end) {
    const int offset = first % kWordBits;
    const int count = std::min(end - first, kWordBits - offset);
    words_[word_index(first, row)] |= kAllSet >> (kWordBits - count) << offset;
    first += count;
  }
}

// Each turn shifts the next cell to the end of the word where counting starts. From column 3 to a
// set column 70, it crosses 60 clear cells from 4 to 64, then 6 more, and returns 67. A clear row
// ends at the edge.
int BitGrid::steps_to_set(int column, int row, int way) const {
  int at = column + way;
  while (at >= 0 && at < columns_) {
    const std::uint64_t word = words_[word_index(at, row)];
    const int offset = at % kWordBits;
    const int ahead = way > 0 ? kWordBits - offset : offset + 1;
    const int clear =
        way > 0 ? std::countr_zero(word >> offset) : std::countl_zero(word << (kWordBits - ahead));
    at += way * std::min(clear, ahead);
    if (clear < ahead) break;
  }
  return (std::min(at, columns_) - column) * way;
}

}  // namespace oozeholm
