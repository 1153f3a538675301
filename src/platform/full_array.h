// A fixed-size array that is given all of its elements at once, or none of them.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace oozeholm {

template <class T, std::size_t kCount>
class FullArray {
 public:
  /// Every element value-initialised: zeros, for numbers.
  constexpr FullArray() = default;
  /// A table: one row for each key, in the keys' order. A table with a row too few or too many
  /// does not build, so that no key is left with a zero that nobody wrote. Not explicit, so that a
  /// braced list of rows is a table.
  template <std::size_t kRows>
  constexpr FullArray(const T (&rows)[kRows]) : FullArray(rows, std::make_index_sequence<kRows>{}) {
    static_assert(kRows == kCount, "a table needs exactly one row for each of its keys");
  }

  /// Rows count from 0.
  constexpr T& operator[](std::size_t number) { return values[number]; }
  constexpr const T& operator[](std::size_t number) const { return values[number]; }

  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }

  friend constexpr bool operator==(const FullArray&, const FullArray&) = default;

  std::array<T, kCount> values{};

 private:
  template <std::size_t... kIndex>
  constexpr FullArray(const T (&rows)[sizeof...(kIndex)], std::index_sequence<kIndex...>)
      : values{rows[kIndex]...} {}
};

}  // namespace oozeholm
