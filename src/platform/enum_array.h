// Tables with one element for each value of an enum, and the list of an enum's values.
//
// Such an enum runs from 0 and ends in `kCount`, which is not a value but the number of those
// before it. A value added in front of `kCount` lengthens the list and every table keyed by the
// enum, so that each table without its row stops the build.
#pragma once

#include <array>
#include <cstddef>

#include "platform/full_array.h"

namespace oozeholm {

/// How many values the enum has: its closing `kCount`.
template <class Enum>
inline constexpr std::size_t kCountOf = static_cast<std::size_t>(Enum::kCount);

/// Every value, in order.
template <class Enum>
constexpr std::array<Enum, kCountOf<Enum>> values_of() {
  std::array<Enum, kCountOf<Enum>> values{};
  for (std::size_t number = 0; number < values.size(); ++number) {
    values[number] = static_cast<Enum>(number);
  }
  return values;
}

template <class Enum, class T>
class EnumArray : public FullArray<T, kCountOf<Enum>> {
 public:
  using FullArray<T, kCountOf<Enum>>::FullArray;

  constexpr T& operator[](Enum key) { return this->values[static_cast<std::size_t>(key)]; }
  constexpr const T& operator[](Enum key) const {
    return this->values[static_cast<std::size_t>(key)];
  }
};

}  // namespace oozeholm
