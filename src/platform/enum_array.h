// An array with one element for each value of an enum.
#pragma once

#include <array>
#include <cstddef>

namespace oozeholm {

template <class Enum, class T, std::size_t kCount>
struct EnumArray {
  std::array<T, kCount> values{};

  constexpr T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
  constexpr const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }

  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }

  friend constexpr bool operator==(const EnumArray&, const EnumArray&) = default;
};

}  // namespace oozeholm
