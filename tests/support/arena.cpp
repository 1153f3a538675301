/*
 * Builds a battlefield for tests piece by piece: the constructor lays out the room, enters it,
 * adds a sound controller and fixes the random numbers. Small local types fill roles such as the
 * played card or the begin button, each under a flat type name. Units are then set down one at a
 * time, and their fields are read and written by name through a fresh description of the instance.
 */
#include "support/arena.h"

#include <stdexcept>

#include "battle/layout.h"
#include "battlefield/markers.h"
#include "battlefield/sound_throttles.h"
#include "core/sounds.h"
#include "fortifications/fortifications.h"
#include "platform/fields.h"
#include "units/muster.h"

namespace oozeholm {
namespace {

struct Controller final : SoundThrottles {
  std::string type_name() const override { return "HUD_control_battle"; }
};

struct BeginButton final : Preparation {
  std::string type_name() const override { return "obj_battlebeginbutton"; }
};

struct Card final : PlayedCard {
  Card(Clan clan, CardKind kind) : PlayedCard(clan, kind) {}
  std::string type_name() const override { return "obj_healthicon"; }
};

struct Dummy final : Combatant {
  explicit Dummy(Clan clan) : Combatant(clan, Arena::kDummyHp) {
    mask = Box::centred({}, {28, 28});
  }
  std::string type_name() const override { return with_clan_word("obj_{}attackspot", clan()); }
};

// Taken as centres, the positions fit together: the ends cover x from 0 to 64 and from 3104 to
// 3168, and the blocks cover y from 0 to 160 and from 1088 to 1280, which leaves a strip 928 high
// between them.
void lay_out(Game& game) {
  Room& room = game.room;
  room.size = kBattlefieldSize;
  room.create<SpawnPoint>(kHomeSpawn, Side::kHome);
  room.create<SpawnPoint>(kAwaySpawn, Side::kAway);
  room.create<BattleEnd>({32, 640}, Side::kHome, Size{64, 1280});
  room.create<BattleEnd>({3136, 640}, Side::kAway, Size{64, 1280});
  room.create<RoomBlock>({1584, 80}, Facing::kDown, Size{3168, 160});
  room.create<RoomBlock>({1584, 1184}, Facing::kUp, Size{3168, 192});
}

// Returned by value, because the pointer leads into the local Fields, which is gone after the
// return.
Fields::Field find_field(Instance& instance, std::string_view name) {
  Fields fields;
  instance.describe(fields);
  const Fields::Field* found = fields.find(name);
  if (!found) throw std::out_of_range(instance.type_name() + " has no " + std::string(name));
  return *found;
}

}  // namespace

Arena::Arena(Clan home, std::uint32_t seed) : game(files, lay_out) {
  game.enter_afresh(home_room(home));
  game.room.create<Controller>({});
  // Reseeded after the room is entered, so that a test's sequence starts at the seed however many
  // numbers entering has drawn.
  game.random.reseed(seed);
  switch_sound(game, true);
}

void Arena::prepare() { game.room.create<BeginButton>({}); }

void Arena::begin() {
  game.room.destroy_all<Preparation>();
  for (Unit& unit : game.room.all<Unit>()) unit.begin_battle();
}

void Arena::fortify(int towers, int gatewall) {
  game.room.create<StructureSite>(kTower1Spawn, StructureSite::kTower1);
  game.room.create<StructureSite>(kTower2Spawn, StructureSite::kTower2);
  game.room.create<StructureSite>(kGatewallSpawn, StructureSite::kGatewall);
  // Set before raise_structures, which is handed nothing but the game and so has to find the sites
  // and these numbers there.
  game.globals.watchtower = towers;
  game.globals.gatewall = gatewall;
  raise_structures(game);
}

void Arena::play_card(Clan clan, CardKind kind) { game.room.create<Card>({}, clan, kind); }

Unit& Arena::muster(Clan clan, UnitKind kind, Point at) {
  // Fighters are counted too, as they come through here; dummies are not.
  ++game.globals.battle_counts[clan][kind];
  return create_unit(game, clan, kind, at);
}

Unit& Arena::fighter(Clan clan, UnitKind kind, Point at) {
  Unit& unit = muster(clan, kind, at);
  unit.arm(Unit::kEnemyChoice, 1);
  unit.arm(Unit::kOpeningEnd, 1);
  return unit;
}

Combatant& Arena::dummy(Clan clan, Point at) { return game.room.create<Dummy>(at, clan); }

std::vector<Instance*> Arena::list(std::string_view type) {
  std::vector<Instance*> found;
  for (Instance& each : game.room.all<Instance>()) {
    if (each.type_name() == type) found.push_back(&each);
  }
  return found;
}

double Arena::field(Instance& instance, std::string_view name) {
  return find_field(instance, name).value;
}

void Arena::poke(Instance& instance, std::string_view name, double value) {
  find_field(instance, name).assign(value);
}

// Needs an instance that has both a sprite and a palette.
std::string Arena::sprite_of(const Instance& instance) {
  return with_word(instance.sprite->name, instance.palette->word);
}

}  // namespace oozeholm
