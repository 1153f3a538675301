#include "map/armies/strength.h"

#include <algorithm>

namespace oozeholm {
namespace {

/// Rounding down makes every victory cost something, but it never costs the last unit.
void thin_out(UnitCounts& units, double share) {
  const auto most = std::ranges::max_element(units);
  const int at_least = std::min(*most, 1);
  for (int& count : units) count = static_cast<int>(count * share);
  *most = std::max(*most, at_least);
}

}  // namespace

double strength(const UnitCounts& units, Fortification defences) {
  double total = defences.watchtower * kTowerStrength + (defences.gatewall ? kGatewallStrength : 0);
  for (const UnitKind kind : kUnitKinds) total += units[kind] * kUnitStrengths[kind];
  return total;
}

void fight_by_strength(Force& attacker, Force& defender) {
  const bool stormed = strength(attacker) > strength(defender);
  Force& winner = stormed ? attacker : defender;
  Force& loser = stormed ? defender : attacker;
  // Numbers count twice in a fight, in blows dealt and in blows taken.
  const double ratio = strength(loser) / strength(winner);
  thin_out(winner.units, std::sqrt(1 - ratio * ratio));
  loser = {.clan = loser.clan};
}

}  // namespace oozeholm
