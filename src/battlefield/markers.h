// The unseen marks of a battlefield: where armies stand, where they leave, and what turns them.
#pragma once

#include "battlefield/battle_state.h"
#include "battlefield/combatant.h"
#include "core/facing.h"

namespace oozeholm {

/// A place or an area that is never drawn and never acts.
class Marker : public Instance {
 protected:
  explicit Marker(Size size = {}) {
    mask = Box::centred({}, size);
    visible = false;
    settle();
  }
};

/// The head of a side's front column.
class SpawnPoint final : public Marker {
 public:
  explicit SpawnPoint(Side side) : side_(side) { join_group(side); }
  std::string type_name() const override;

 private:
  Side side_;
};

Point spawn_point(const Game& game, Side side);

/// An edge of the field. It turns units toward `heading`, up or down, and ends projectiles.
class RoomBlock final : public Marker {
 public:
  RoomBlock(Facing heading, Size size) : Marker(size), heading_(heading) {}
  std::string type_name() const override;

  Facing heading() const { return heading_; }

 private:
  Facing heading_;
};

/// Laid by walls and rubble. It turns the units that stand on it toward `heading`.
class SteeringBlock final : public Marker {
 public:
  explicit SteeringBlock(Facing heading, Size size = {64, 64}) : Marker(size), heading_(heading) {}
  std::string type_name() const override;

  Facing heading() const { return heading_; }

 private:
  Facing heading_;
};

/// Turns a unit by the blocks that it touches. Steering blocks outrank room blocks, and within
/// each, down outranks left, left up, and up right.
void steer(const Game& game, Instance& unit);

/// Where the survivors of a side leave the field. Stray projectiles aim at it, hence its `hp`.
class BattleEnd final : public Destructible {
 public:
  BattleEnd(Side side, Size size);
  std::string type_name() const override;

  PerClan<bool> left_by;

 private:
  Side side_;
};

/// Whether a survivor of the clan has left the field.
bool has_marched_out(const Game& game, Clan clan);

}  // namespace oozeholm
