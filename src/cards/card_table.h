// What each kind of card says, whom it helps, and when a rival thinks it worth playing.
#pragma once

#include <optional>

#include "core/card_kind.h"
#include "core/unit_kind.h"

namespace oozeholm {

/// In the order in which waves that wait are shown.
enum class WaveKind { kHealth, kFirstStrike, kMeleeCritical, kRangedCritical, kDefend, kCount };

inline constexpr auto kWaveKinds = values_of<WaveKind>();

/// What each unit adds to an army's strength for a card, which is 0 for those it does not help.
struct Strength {
  UnitCounts weights;
  int rival_threshold;  ///< A rival plays the card only with more strength than this.
};

// Slime, medium, heavy, spear, archer, slinger, big, king.
inline constexpr Strength kWholeArmy{{{1, 1, 1, 1, 1, 1, 8, 11}}, 35};
inline constexpr Strength kChargers{{{1, 1, 1, 1, 0, 0, 4, 0}}, 21};
inline constexpr Strength kMeleeArmy{{{1, 1, 1, 1, 0, 0, 8, 11}}, 35};
inline constexpr Strength kRangedArmy{{{0, 0, 0, 1, 1, 1, 0, 1}}, 20};
/// Hit points for each dose of health.
inline constexpr UnitCounts kHealthDose{{1, 1, 1, 1, 1, 1, 5, 10}};

struct CardRules {
  std::string_view title;
  std::string_view caption;
  const Strength* strength = nullptr;  ///< None for a card that needs no army.
  std::optional<WaveKind> wave{};
  int health_doses = 0;

  constexpr bool once_per_battle() const { return health_doses == 0; }
};

inline constexpr PerCardKind<CardRules> kCardRules{{
    {"Coin Magnet", "Picks up every coin for you"},
    {"Minor Health", "All your slimes gain some health", &kWholeArmy, WaveKind::kHealth, 1},
    {"Major Health", "All your slimes gain lots of health", &kWholeArmy, WaveKind::kHealth, 2},
    {"First Strike", "Your front line charges the foe", &kChargers, WaveKind::kFirstStrike},
    {"Melee Critical", "More critical hits in close combat", &kMeleeArmy, WaveKind::kMeleeCritical},
    {"Ranged Critical", "More critical hits from afar", &kRangedArmy, WaveKind::kRangedCritical},
    {"Defend Chance", "Your slimes block more blows", &kWholeArmy, WaveKind::kDefend},
}};

}  // namespace oozeholm
