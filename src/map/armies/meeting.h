// An army that has come upon a hostile town, camp or army, and the ways in which that can end.
#pragma once

#include <optional>

#include "map/armies/stronghold.h"

namespace oozeholm {

/// Hostile armies meet at this many pixels.
inline constexpr double kArmyReach = 38;

struct Meeting {
  Handle<Army> attacker;
  Handle<Army> defender;            ///< Empty at a place that no army guards.
  std::optional<Stronghold> place;  ///< None in the open field.
  Force attacking;
  Force defending;
  Point spot;  ///< Of the place, or else of the defender.

  bool involves(Clan clan) const { return attacking.clan == clan || defending.clan == clan; }
  /// For a clan that is involved.
  const Force& force_of(Clan clan) const { return attacking.clan == clan ? attacking : defending; }
  const Force& force_against(Clan clan) const {
    return attacking.clan == clan ? defending : attacking;
  }
  bool opposed() const { return strength(defending) > 0; }
};

/// Whether what is left of a route leads from `from` to within `reach` of a point, and closer to it
/// than `from` is.
bool leads_into(const Path& route, Point from, Point point, double reach);

/// What the army has run into in this frame, if anything.
std::optional<Meeting> meeting_of(Game& game, Army& army, const std::vector<Stronghold>& places);

/// The clan on whose battlefield they fight.
Clan home_clan(const Game& game, const Meeting& meeting);

/// The attacker falls back to the nearest marker point out of reach.
void withdraw(Game& game, const Meeting& meeting);

/// Takes the two forces, as the fight has left them, back into the island.
void settle(Game& game, const Meeting& meeting);

}  // namespace oozeholm
