#include "units/muster.h"

#include "core/game.h"

namespace oozeholm {

Unit& create_unit(Game& game, Clan clan, UnitKind kind, Point at) {
  return game.room.create<Unit>(at, clan, kind);
}

}  // namespace oozeholm
