/*
 * Turns a kind of unit into the class and figures that make it up, and creates it in the room.
 * Four hand-to-hand kinds share one class and differ in their stats, while archers and slingers
 * share another that is told the kind.
 */
#include "units/muster.h"

#include <cstdlib>

#include "core/game.h"
#include "units/ranged/king.h"
#include "units/ranged/shooter.h"
#include "units/spear/spear_slime.h"

namespace oozeholm {

Unit& create_unit(Game& game, Clan clan, UnitKind kind, Point at) {
  Room& room = game.room;
  // There is no default, so a compiler can warn of a kind that is not handled here.
  switch (kind) {
    case UnitKind::kSlime:
      return room.create<MeleeUnit>(at, clan, kind, kSlimeMelee);
    case UnitKind::kMedium:
      return room.create<MeleeUnit>(at, clan, kind, kMediumMelee);
    case UnitKind::kHeavy:
      return room.create<MeleeUnit>(at, clan, kind, kHeavyMelee);
    case UnitKind::kBig:
      return room.create<MeleeUnit>(at, clan, kind, kBigMelee);
    case UnitKind::kSpear:
      return room.create<SpearSlime>(at, clan);
    case UnitKind::kArcher:
    case UnitKind::kSlinger:
      return room.create<Shooter>(at, clan, kind);
    case UnitKind::kKing:
      return room.create<King>(at, clan);
    case UnitKind::kCount:
      break;
  }
  // Only kCount, which is no kind of unit, comes this far.
  std::abort();
}

}  // namespace oozeholm
