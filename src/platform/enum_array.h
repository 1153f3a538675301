// An array with one element for each value of an enum, whose `kCount` values run from 0.
#pragma once

#include "platform/full_array.h"

namespace oozeholm {

template <class Enum, class T, std::size_t kCount>
class EnumArray : public FullArray<T, kCount> {
 public:
  using FullArray<T, kCount>::FullArray;

  constexpr T& operator[](Enum key) { return this->values[static_cast<std::size_t>(key)]; }
  constexpr const T& operator[](Enum key) const {
    return this->values[static_cast<std::size_t>(key)];
  }
};

}  // namespace oozeholm
