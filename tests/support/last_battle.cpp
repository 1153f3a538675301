#include "support/last_battle.h"

#include <limits>
#include <span>
#include <stdexcept>

#include "core/game.h"
#include "map/armies/capture.h"
#include "map/endings/outcome.h"
#include "map/extras/pace.h"
#include "map/extras/wind_machine.h"
#include "towns/army.h"
#include "towns/town/camp.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

/// The towns to hold for the victory, besides those held from the start.
constexpr int kTutorialTowns[] = {2, 3};
constexpr int kCrystalTowns[] = {2, 4, 6, 8};
/// Farther than any army stops from what it meets, and near enough for a short march.
constexpr double kClearance = 180;
constexpr double kGarrisonReach = 60;

/// Size 83, or 94 with the player's king: it beats a lone king behind two towers and a wall.
constexpr UnitCounts kStrongArmy{{0, 25, 30, 0, 20, 0, 1, 0}};
constexpr UnitCounts kSmallGarrison{{6, 0, 0, 0, 0, 4, 0, 0}};

bool on_island(const Army& army) { return army.on_island(); }

Army& players_first_army(Game& game) {
  Army* army = game.room.all<Army>(Clan::kGreen).where(on_island).first();
  if (!army) throw std::logic_error("the player has no army to stage a battle with");
  return *army;
}

Army* king_of(Game& game, Clan clan) {
  const auto is_king = [](const Army& army) { return army.on_island() && army.has_king(); };
  return game.room.all<Army>(clan).where(is_king).first();
}

/// As the king's fall in a battle would have it.
void fell_king(Game& game, Clan clan) {
  ++game.globals.winpoint;
  dissolve_clan(game, clan);
}

void beat_garrisons_of(Game& game, const Town& town) {
  for (Army& army : game.room.all<Army>()) {
    if (army.on_island() && army.clan != Clan::kGreen &&
        distance(army.position(), town.position()) < kGarrisonReach) {
      remove_army(game, army);
    }
  }
}

bool is_clear(const Game& game, Point at, const Army& ours) {
  for (const Army& army : game.room.all<Army>()) {
    if (&army != &ours && army.on_island() && distance(army.position(), at) < kClearance) {
      return false;
    }
  }
  for (const Town& town : game.room.all<Town>()) {
    if (town.owner != Clan::kGreen && distance(town.position(), at) < kClearance) return false;
  }
  for (const Camp& camp : game.room.all<Camp>()) {
    if (distance(camp.position(), at) < kClearance) return false;
  }
  return true;
}

/// To the free marker point nearest to the enemy that lies out of everyone's way.
void post_near(Game& game, Army& ours, const Army& theirs) {
  MarkerPoint* best = nullptr;
  double nearest = std::numeric_limits<double>::max();
  for (MarkerPoint& point : game.room.all<MarkerPoint>()) {
    const double away = distance(point.position(), theirs.position());
    if (point.spacefree || away >= nearest || !is_clear(game, point.position(), ours)) continue;
    best = &point;
    nearest = away;
  }
  if (!best) throw std::logic_error("no free point near the last enemy");
  ours.halt();
  ours.move_to(best->position());
  ours.claim(game, best);
}

LastBattle stage_kings(Game& game) {
  Army* last = nullptr;
  for (const Clan clan : kRivalClans) {
    Army* king = king_of(game, clan);
    if (!king) continue;
    if (!last) {
      last = king;
    } else {
      fell_king(game, clan);
    }
  }
  if (!last) throw std::logic_error("no rival king to stage a battle against");
  for (Army& army : game.room.all<Army>(last->clan)) {
    if (&army != last && army.on_island()) remove_army(game, army);
  }
  last->units = {};
  last->units[UnitKind::kKing] = 1;
  // Or his towns would soon recruit him a new army.
  game.globals.coins[last->clan] = 0;
  return {.ours = {}, .theirs = Handle<const Army>(*last)};
}

/// The player takes every town of the list but the last, whose garrison is made small.
LastBattle stage_towns(Game& game, std::span<const int> territories) {
  for (const int territory : territories.first(territories.size() - 1)) {
    Town* town = town_of(game, territory);
    if (!town) throw std::logic_error("a town to take is missing");
    if (town->owner == Clan::kGreen) continue;
    beat_garrisons_of(game, *town);
    capture_town(game, *town, Clan::kGreen);
  }
  const Town* last = town_of(game, territories.back());
  if (!last) throw std::logic_error("the last town is missing");
  Army* garrison = game.room.all<Army>().where(on_island).nearest(last->position());
  if (!garrison || garrison->clan == Clan::kGreen) {
    throw std::logic_error("the last town has no garrison");
  }
  garrison->units = kSmallGarrison;
  return {.ours = {}, .theirs = Handle<const Army>(*garrison)};
}

}  // namespace

/// Past the last raid, with 72 seconds of charging left.
void stage_wind_machine(Game& game) {
  constexpr int kLastRaidPercent = 92;
  WindMachine* machine = game.room.first<WindMachine>();
  if (!machine) throw std::logic_error("level 3 has no wind machine");
  machine->leveltimer = kChargeFrames * kLastRaidPercent / 100 + 1;
}

LastBattle stage_last_battle(Game& game) {
  const int level = game.globals.currentlevel;
  if (level == kWindMachineLevel) {
    stage_wind_machine(game);
    return {};
  }
  LastBattle battle = level == kTutorialLevel  ? stage_towns(game, kTutorialTowns)
                      : level == kCrystalLevel ? stage_towns(game, kCrystalTowns)
                                               : stage_kings(game);
  Army& ours = players_first_army(game);
  const int kings = ours.units[UnitKind::kKing];
  ours.units = kStrongArmy;
  ours.units[UnitKind::kKing] = kings;
  post_near(game, ours, *battle.theirs);
  battle.ours = Handle<const Army>(ours);
  return battle;
}

}  // namespace oozeholm
