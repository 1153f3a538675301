#include "units/unit.h"

#include "core/art/slimes.h"

namespace oozeholm {

Unit::Unit(Clan clan, UnitKind kind) : Combatant(clan, 5), kind_(kind) {
  palette = palette_of(clan);
  mask = Box::centred({}, {28, 28});
  sprite = &slime_sprite(kind, SlimePose::kStand, Facing::kDown);
}

std::string Unit::type_name() const {
  return with_clan_word("obj_{}", clan()).append(kUnitStems[kind_]);
}

}  // namespace oozeholm
