// The archers on towers and on the gate. Nothing can hit them; they fall with what they stand on.
#pragma once

#include "battlefield/field_object.h"
#include "battlefield/structures.h"
#include "core/art/slimes.h"

namespace oozeholm {

class Watchtower;

/// Shoots from its first step on, also before the battle has begun.
class FortArcher : public FieldObject {
 public:
  void step(Game& game) final;
  void describe(Fields& fields) override;

  Clan clan() const { return clan_; }

 protected:
  FortArcher(Clan clan, Instance& structure, double range);

  virtual const Sprite& look(SlimePose pose) const = 0;
  virtual void release_arrow(Game& game) const = 0;
  virtual void leave_corpse(Game& game) const = 0;

 private:
  void watch(Game& game);
  void take_pose(SlimePose pose);

  Clan clan_;
  Handle<Instance> structure_;
  double range_;
  std::optional<Clan> enemy_;
};

/// Its position is on the ground, far below the place where it is drawn.
class TowerArcher final : public FortArcher {
 public:
  explicit TowerArcher(Watchtower& tower);

  void create(Game& game) override;
  std::string type_name() const override;

  int tower_number() const { return tower_number_; }

 private:
  const Sprite& look(SlimePose pose) const override;
  void release_arrow(Game& game) const override;
  void leave_corpse(Game& game) const override;

  int tower_number_;
};

/// Always seen facing the attackers' side.
class GateArcher final : public FortArcher {
 public:
  explicit GateArcher(Gate& gate);

  std::string type_name() const override { return with_clan_word("obj_{}gatewallarcher", clan()); }

 private:
  const Sprite& look(SlimePose pose) const override;
  void release_arrow(Game& game) const override;
  void leave_corpse(Game& game) const override;
};

}  // namespace oozeholm
