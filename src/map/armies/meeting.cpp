/*
 * Finds out what an army has run into and carries the outcome back to the island. A meeting
 * records both forces as they stand at that moment; whoever decides it changes those copies, and
 * settling writes them to the armies and the place. Withdrawal looks for a marker point whose
 * route avoids the hostile reaches around the spot, and settling uses it too when both sides
 * survive.
 */
#include "map/armies/meeting.h"

#include <algorithm>

#include "core/game.h"
#include "map/armies/capture.h"
#include "towns/island.h"

namespace oozeholm {
namespace {

/// Pixels by which a route may sway toward something and still count as leading away from it.
constexpr double kSway = 4;

/// What an army meets when it comes within reach of the point.
struct Peril {
  Point at;
  double reach;
};

// Projects the point onto the leg and clamps the result to its ends. For a leg from (0, 0) to (10,
// 0) and a point at (15, 0), along is 150 / 100 = 1.5, clamped to 1, so the distance is 5. A leg
// of no length counts as its starting point.
double distance_to_leg(Point point, Point from, Point to) {
  const Point leg = to - from;
  const Point offset = point - from;
  const double length = squared_distance(from, to);
  const double along = length > 0 ? (offset.x * leg.x + offset.y * leg.y) / length : 0;
  return distance(point, from + leg * std::clamp(along, 0.0, 1.0));
}

/// A marching army meets what it walks into, and a standing one what it has been set down on.
bool runs_into(const Army& army, Point point, double reach) {
  const double gap = distance(army.position(), point);
  // Half the reach, so an army may stand near a hostile one without a meeting: with a reach of 38
  // it must be closer than 19.
  if (army.path.finished()) return gap < reach / 2;
  return gap <= reach && leads_into(army.path, army.position(), point, reach);
}

// Only the strongest guard fights. Without one the defender is empty and the defences stand alone.
Meeting siege(Game& game, Army& army, const Stronghold& place) {
  Army* champion = place.champion(game);
  return {.attacker = army,
          .defender = champion,
          .place = place,
          .attacking = {army.clan, army.units},
          .defending = {place.owner(), champion ? champion->units : UnitCounts{}, place.defences()},
          .spot = place.doorstep()};
}

Meeting field_battle(Army& army, Army& other) {
  return {.attacker = army,
          .defender = other,
          .place = std::nullopt,
          .attacking = {army.clan, army.units},
          .defending = {other.clan, other.units},
          .spot = other.position()};
}

/// False when nothing is left of the army.
bool take_losses(Game& game, Army* army, const UnitCounts& survivors) {
  // A missing defender counts as one that does not stand.
  if (!army) return false;
  army->units = survivors;
  if (head_count(survivors) > 0) return true;
  remove_army(game, *army);
  return false;
}

void stop(Game& game, Army& army) {
  army.halt();
  army.claim(game, nullptr);
}

}  // namespace

bool leads_into(const Path& route, Point from, Point point, double reach) {
  // Taken before the loop moves `from` along the route. From 30 pixels away with a reach of 38 the
  // limit is 30 - 4 = 26, so a route that sways no nearer than that still counts as leading away.
  const double limit = std::min(distance(from, point), reach) - kSway;
  const std::vector<Point>& points = route.points();
  for (std::size_t i = route.next(); i < points.size(); from = points[i++]) {
    if (distance_to_leg(point, from, points[i]) < limit) return true;
  }
  return false;
}

std::optional<Meeting> meeting_of(Game& game, Army& army, const std::vector<Stronghold>& places) {
  // Places come before armies, so an army within reach of both a hostile town and a hostile army
  // begins a siege.
  for (const Stronghold& place : places) {
    if (runs_into(army, place.doorstep(), place.reach()) && place.owner() != army.clan) {
      return siege(game, army, place);
    }
  }
  for (Army& other : game.room.all<Army>()) {
    if (other.clan == army.clan || !runs_into(army, other.position(), kArmyReach)) continue;
    if (!in_play(other)) continue;
    // Meeting a guard is a siege of the place it guards, even outside the reach of the place
    // itself, so that the defences count. The champion then answers, which may be another army
    // than the one met.
    const auto guarded = [&](const Stronghold& place) { return place.is_guarded_by(other); };
    const auto place = std::ranges::find_if(places, guarded);
    return place == places.end() ? field_battle(army, other) : siege(game, army, *place);
  }
  return std::nullopt;
}

Clan home_clan(const Game& game, const Meeting& meeting) {
  if (meeting.place) return meeting.defending.clan;
  // In the open the owner of the surrounding territory is at home if it takes part; otherwise the
  // defender is.
  const Town* town = town_of(game, territory_at(game, meeting.spot));
  return town && meeting.involves(town->owner) ? town->owner : meeting.defending.clan;
}

void withdraw(Game& game, const Meeting& meeting) {
  Army* army = meeting.attacker.get();
  if (!army) return;
  stop(game, *army);

  // The place, and the armies around it: a refuge beside one of them would bring on the same
  // meeting at once.
  const double reach = meeting.place ? meeting.place->reach() : kArmyReach;
  std::vector<Peril> perils{{meeting.spot, reach}};
  for (const Army& other : game.room.all<Army>()) {
    if (other.clan == army->clan || !in_play(other)) continue;
    // Near enough for the two reaches to touch: around a town that is 64 + 38 = 102 pixels.
    if (distance(other.position(), meeting.spot) <= reach + kArmyReach) {
      perils.push_back({other.position(), kArmyReach});
    }
  }
  const auto near_peril = [&](Point point) {
    return std::ranges::any_of(
        perils, [&](const Peril& peril) { return distance(point, peril.at) <= peril.reach; });
  };
  const auto into_peril = [&](const Path& route) {
    return std::ranges::any_of(perils, [&](const Peril& peril) {
      return leads_into(route, army->position(), peril.at, peril.reach);
    });
  };

  MarkerPoint* refuge = nullptr;
  double shortest = std::numeric_limits<double>::infinity();
  for (MarkerPoint& point : game.room.all<MarkerPoint>()) {
    if (near_peril(point.position())) continue;
    // No route is shorter than the straight line, so a point that cannot beat the best one is
    // dropped before the search for a route.
    if (distance(point.position(), army->position()) >= shortest) continue;
    const std::optional<Path> route = find_route(game, army->position(), point.position());
    if (!route || route->length() >= shortest || into_peril(*route)) continue;
    refuge = &point;
    shortest = route->length();
  }
  // With no refuge the army stays halted where it is.
  if (!refuge) return;
  if (army->clan == Clan::kGreen) {
    army->march_to(game, *refuge);
  } else {
    army->march_to(game, refuge->position());
  }
}

void settle(Game& game, const Meeting& meeting) {
  // Both results are stored before they are combined, so that the defender's losses are written
  // even when the attacker is gone.
  const bool attacker_stands = take_losses(game, meeting.attacker.get(), meeting.attacking.units);
  const bool defender_stands = take_losses(game, meeting.defender.get(), meeting.defending.units);
  // An army too large for the battlefield outlives its defeat with those who found no place.
  if (attacker_stands && defender_stands) withdraw(game, meeting);
  if (!meeting.place) return;

  const Stronghold& place = *meeting.place;
  place.reduce_defences(game, meeting.defending.defences);
  // Asked after the losses are written: another guard with units left still holds the place. A
  // town also needs a standing attacker to take it over.
  if (place.champion(game) || (place.town() && !attacker_stands)) return;
  // No guard in play is left here, so these are remnants without units or off the island. They go
  // before the capture, because the guard test reads the town's present owner.
  for (Army& empty : game.room.all<Army>(place.owner())) {
    if (place.is_guarded_by(empty)) remove_army(game, empty);
  }
  if (Town* town = place.town()) capture_town(game, *town, meeting.attacking.clan);
  if (Camp* camp = place.camp()) fell_camp(game, *camp);
}

}  // namespace oozeholm
