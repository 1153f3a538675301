// The two goods of an island, and a town's stock of one of them.
#pragma once

#include "platform/enum_array.h"

namespace oozeholm {

enum class Good { kFood, kResources, kCount };

inline constexpr auto kGoods = values_of<Good>();

template <class T>
using PerGood = EnumArray<Good, T>;

/// What a heap of goods looks like. Resources come as wood or as stone.
enum class Pile { kNone, kFood, kWood, kStone, kCount };

/// Resources are wood or stone as `stone` says.
constexpr Pile pile_of(Good good, bool stone) {
  if (good == Good::kFood) return Pile::kFood;
  return stone ? Pile::kStone : Pile::kWood;
}

/// Its frame of `spr_goods`.
constexpr int goods_frame(Pile pile) { return static_cast<int>(pile) - 1; }

struct Cost {
  int food = 0;
  int resources = 0;

  friend constexpr bool operator==(Cost, Cost) = default;
};

struct Stock {
  int held = 0;
  int predicted = 0;  ///< With the goods that are on their way to the town.

  /// A negative amount spends.
  constexpr void add(int amount) {
    held += amount;
    predicted += amount;
  }
};

/// Goods in the hands of a collector.
struct Load {
  Good good = Good::kFood;
  int amount = 0;
};

}  // namespace oozeholm
