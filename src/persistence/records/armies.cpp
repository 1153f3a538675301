/*
 * Carries an army's units through a save and, once they are read back, sets the army going again.
 * `army_fields` only writes the marching goal; `settle_army` fetches it from the record by its
 * field number.
 */
#include "persistence/records/armies.h"

#include "core/game.h"
#include "map/controller/map_camera.h"

namespace oozeholm {
namespace {

// Counted from 0, with y in field 12; a field added before it moves it.
constexpr std::size_t kDestinationField = 11;

void resume_orders(Game& game, Army& army, Point destination) {
  // An army without a goal is written with an empty point, so x above 0 means a march.
  const bool marching = destination.x > 0;
  MarkerPoint* goal =
      game.room.all<MarkerPoint>().nearest(marching ? destination : army.position());
  if (!marching) {
    army.claim(game, goal);
  } else if (goal && !army.march_to(game, *goal)) {
    army.target = goal;
  }
}

}  // namespace

void army_fields(Game&, Record& record, Army& army) {
  for (const UnitKind kind : kUnitKinds) {
    record.count(army.units[kind], kind == UnitKind::kKing ? 1 : kMostUnitsOfAKind);
  }
  if (army.clan != Clan::kGreen) return;
  record.write_only(army.markers > 0 && army.target ? army.target->position() : Point{});
}

void settle_army(Game& game, Army& army, const Record& record) {
  if (army.clan == Clan::kGreen) {
    resume_orders(game, army, record.point_at(kDestinationField));
    if (army.has_king()) jump_camera_to(game, army.position());
  } else if (is_rival(army.clan)) {
    army.unitcanmove = !army.has_king();
    army.movecounter = 1;
  }
}

}  // namespace oozeholm
