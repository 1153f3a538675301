// The eight kinds of fighting slime, and an army as a count of each.
#pragma once

#include <string_view>

#include "core/clan.h"

namespace oozeholm {

/// In the order of stored armies.
enum class UnitKind { kSlime, kMedium, kHeavy, kSpear, kArcher, kSlinger, kBig, kKing, kCount };

inline constexpr auto kUnitKinds = values_of<UnitKind>();

template <class T>
using PerUnitKind = EnumArray<UnitKind, T>;

/// The stem of a kind's objects, sprites and counts.
inline constexpr PerUnitKind<std::string_view> kUnitStems{{
    "slime",
    "mediumslime",
    "heavyslime",
    "spearslime",
    "archerslime",
    "slimeslinger",
    "bigslime",
    "kingslime",
}};

using UnitCounts = PerUnitKind<int>;

/// Every unit counts as one.
constexpr int head_count(const UnitCounts& counts) {
  int total = 0;
  for (const int count : counts) total += count;
  return total;
}

/// Offers the counts as `slimes` to `kingslimes`, with the clan's word in front.
void describe_counts(Fields& fields, Clan clan, UnitCounts& counts);

}  // namespace oozeholm
