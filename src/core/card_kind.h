// The seven kinds of battle card, and a clan's stock of them.
#pragma once

#include <string_view>

#include "core/clan.h"

namespace oozeholm {

enum class CardKind {
  kMagnet,
  kMinorHealth,
  kMajorHealth,
  kFirstStrike,
  kMeleeCritical,
  kRangedCritical,
  kDefendChance,
  kCount,
};

inline constexpr auto kCardKinds = values_of<CardKind>();

template <class T>
using PerCardKind = EnumArray<CardKind, T>;

inline constexpr PerCardKind<std::string_view> kCardCountNames{{
    "{}cardmagnet",
    "{}cardminorhealth",
    "{}cardmajorhealth",
    "{}cardfirststrike",
    "{}cardmeleecritical",
    "{}cardrangedcritical",
    "{}carddefendchance",
}};

/// Grey holds no cards, and only the player holds magnets.
constexpr bool can_hold(Clan clan, CardKind kind) {
  return clan == Clan::kGreen || (is_rival(clan) && kind != CardKind::kMagnet);
}

struct CardStock {
  int total = 0;  ///< The sum of the counts.
  PerCardKind<int> counts;

  /// A negative amount spends.
  constexpr void add(CardKind kind, int amount) {
    counts[kind] += amount;
    total += amount;
  }
};

}  // namespace oozeholm
