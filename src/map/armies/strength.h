// What a force is worth in a fight, as the rivals reckon it and as meetings without the player go.
#pragma once

#include "core/unit_kind.h"

namespace oozeholm {

struct Fortification {
  int watchtower = 0;  ///< 0 to 2.
  bool gatewall = false;
};

/// One side of a meeting.
struct Force {
  Clan clan = Clan::kGrey;
  UnitCounts units{};
  Fortification defences{};
};

// In plain slimes that would do as well on the battlefield.
inline constexpr PerUnitKind<double> kUnitStrengths{{1, 1.7, 2.8, 1.6, 1.8, 0.9, 15, 16}};
inline constexpr double kTowerStrength = 16;
inline constexpr double kGatewallStrength = 28;

double strength(const UnitCounts& units, Fortification defences = {});
inline double strength(const Force& force) { return strength(force.units, force.defences); }

/// Leaves in both forces what a battle would: nothing of the weaker, and of the stronger the less
/// the closer it was. A tie goes to the defender.
void fight_by_strength(Force& attacker, Force& defender);

}  // namespace oozeholm
