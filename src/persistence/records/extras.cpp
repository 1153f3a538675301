/*
 * Writes and reads the records of balloons, the wind machine and crystals. Each fields function
 * serves both directions, so the order of its calls is the layout in the file. The settle
 * functions then do what needs the island itself, such as finding a landing zone or sending a
 * crystal home.
 */
#include "persistence/records/extras.h"

#include "core/game.h"
#include "persistence/records/armies.h"

namespace oozeholm {
namespace {

using enum UnitKind;

/// Not the order in which armies are stored.
constexpr std::array kCargoOrder{kSlime, kMedium, kHeavy, kSlinger, kArcher, kSpear, kBig};

constexpr std::size_t kLandingZoneField = 15;
constexpr std::size_t kCrystalTerritoryField = 9;
constexpr int kFullCharge = 100;  // percent

}  // namespace

void balloon_fields(Game&, Record& record, Balloon& balloon) {
  record.animation(balloon);  // 3 to 5
  record.choice(balloon.movingtozone, Balloon::Leg::kLeaving);
  for (const UnitKind kind : kCargoOrder) record.count(balloon.cargo[kind], kMostUnitsOfAKind);
  record.count(balloon.timebeforeliftoff);  // 14
  // Without a landing zone the balloon's own position fills fields 15 and 16, so the width stays
  // 17 and a restore aims at the zone nearest to that point.
  record.write_only(balloon.landingzone ? balloon.landingzone->position() : balloon.position());
}

void settle_balloon(Game& game, Balloon& balloon, const Record& record) {
  LandingZone* zone = game.room.all<LandingZone>().nearest(record.point_at(kLandingZoneField));
  if (zone) balloon.aim_at(game, *zone);
}

void wind_machine_fields(Game&, Record& record, WindMachine& machine) {
  record.animation(machine);  // 0 to 2
  record.count(machine.leveltimer);
  record.count(machine.percentagecomplete, kFullCharge);
  record.flag(machine.completebuilding);
}

Crystal* crystal_of_territory(Game& game, Point, const Record& record) {
  // Read by index, since the source runs before the fields are taken from the record. A territory
  // with no crystal gives null, which drops the record.
  const double territory = record.number_at(kCrystalTerritoryField);
  const auto is_there = [=](const Crystal& crystal) { return crystal.linkedtotown == territory; };
  return game.room.all<Crystal>().where(is_there).first();
}

void crystal_fields(Game&, Record& record, Crystal& crystal) {
  record.animation(crystal);                   // 1 to 3
  record.flags(crystal.owner, kClans.back());  // 4 to 8
  record.write_only(crystal.linkedtotown);
  record.count(crystal.idle);
}

void settle_crystal(Game&, Crystal& crystal, const Record&) { crystal.go_home(); }

}  // namespace oozeholm
