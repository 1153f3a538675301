/*
 * Turns the globals `watchtower` and `gatewall` into structures that stand on the room's site
 * markers. Nothing is built in a room without a home clan, and a structure whose site is missing
 * is left out.
 */
#include "fortifications/fortifications.h"

#include "core/game.h"
#include "fortifications/gatewall.h"
#include "fortifications/watchtower.h"

namespace oozeholm {
namespace {

template <class Structure, class... Args>
void raise(Game& game, StructureSite::Kind kind, Args... args) {
  if (const StructureSite* site = game.room.all<StructureSite>(kind).first()) {
    game.room.create<Structure>(site->position(), args...);
  }
}

}  // namespace

std::string StructureSite::type_name() const {
  if (kind_ == kGatewall) return "obj_gatewallspawnpoint";
  return kind_ == kTower1 ? "obj_tower1spawnpoint" : "obj_tower2spawnpoint";
}

void raise_structures(Game& game) {
  const std::optional<Clan> home = home_clan_of(game.room_id());
  if (!home) return;
  const int towers = game.globals.watchtower;
  // Site and number go together: a count of 1 gives tower 2 alone, 2 gives both, and other values
  // give none.
  if (towers == 1 || towers == 2) raise<Watchtower>(game, StructureSite::kTower2, *home, 2);
  if (towers == 2) raise<Watchtower>(game, StructureSite::kTower1, *home, 1);
  if (game.globals.gatewall == 1) raise<Gatewall>(game, StructureSite::kGatewall, *home);
}

bool fortified(const Game& game) { return game.room.exists<Tower>() || game.room.exists<Gate>(); }

}  // namespace oozeholm
