// The four ways a figure can be seen to face.
#pragma once

#include "platform/enum_array.h"

namespace oozeholm {

enum class Facing { kRight, kUp, kLeft, kDown, kCount };

inline constexpr auto kFacings = values_of<Facing>();

template <class T>
using PerFacing = EnumArray<Facing, T>;

/// The letters that end the names of sprites and corpses.
inline constexpr PerFacing<char> kFacingLetters{{'R', 'U', 'L', 'D'}};

/// 0 to 7, counterclockwise from the right, for a direction within [0, 360).
constexpr int octant_of(double direction) { return static_cast<int>(direction / 45); }

constexpr Facing facing_of(double direction) {
  return static_cast<Facing>((octant_of(direction) + 1) / 2 % 4);
}

/// Left and right change places.
constexpr Facing mirrored(Facing facing) {
  if (facing == Facing::kRight) return Facing::kLeft;
  return facing == Facing::kLeft ? Facing::kRight : facing;
}

}  // namespace oozeholm
