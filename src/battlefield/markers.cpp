/*
 * Looks up where a side starts, turns units by the blocks that they touch and tells whether
 * survivors have left. The marks are passive: the answers come from walking them.
 */
#include "battlefield/markers.h"

#include "core/game.h"

namespace oozeholm {
namespace {

constexpr double kBattleEndHp = 300;

template <class Block>
void turn_by(const Game& game, Instance& unit) {
  const Box box = unit.box();
  std::optional<Facing> heading;
  for (const Block& block : game.room.all<Block>()) {
    // An empty heading compares below every value, so the first block touched counts, and after it
    // only a higher one.
    if (block.heading() > heading && block.box().overlaps(box)) heading = block.heading();
  }
  // A unit that touches no such block keeps its direction and speed.
  if (!heading) return;
  unit.set_direction(90 * static_cast<int>(*heading));
  unit.speed = 0;
}

}  // namespace

std::string SpawnPoint::type_name() const {
  return side_ == Side::kHome ? "obj_spawnpoint1" : "obj_spawnpoint2";
}

Point spawn_point(const Game& game, Side side) {
  const SpawnPoint* point = game.room.all<SpawnPoint>(side).first();
  return point ? point->position() : Point{};
}

std::string RoomBlock::type_name() const {
  return std::string("obj_roomblock") + kFacingLetters[heading_];
}

std::string SteeringBlock::type_name() const {
  return std::string("obj_gatewallblock") + kFacingLetters[heading_];
}

void steer(const Game& game, Instance& unit) {
  // The later call overrides the earlier one, so the steering blocks must come second.
  turn_by<RoomBlock>(game, unit);
  turn_by<SteeringBlock>(game, unit);
}

BattleEnd::BattleEnd(Side side, Size size) : Destructible(kBattleEndHp), side_(side) {
  join_group(side);
  mask = Box::centred({}, size);
  visible = false;
  settle();
}

std::string BattleEnd::type_name() const {
  return side_ == Side::kHome ? "obj_battleend1" : "obj_battleend";
}

bool has_marched_out(const Game& game, Clan clan) {
  return game.room.all<BattleEnd>()
      .where([clan](const BattleEnd& end) { return end.left_by[clan]; })
      .any();
}

}  // namespace oozeholm
