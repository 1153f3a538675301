// The wall across the battlefield: a gate that can be broken, between two pieces that cannot.
#pragma once

#include "battlefield/structures.h"

namespace oozeholm {

/// Nothing bars the way of an attacker. Steering blocks turn it back from the wall pieces, and at
/// the gate a row of attack spots gives it something to fight.
class Gatewall final : public Gate {
 public:
  explicit Gatewall(Clan clan);

  void create(Game& game) override;
  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return with_clan_word("obj_{}gatewall", clan()); }
  void describe(Fields& fields) override;

 private:
  bool under_attack(Game& game);
  bool damaged() const;
  void lay_spot_row(Game& game);
  void fall(Game& game);
  void steer_into_breach(Game& game) const;
  void lay_gate_blocks(Game& game) const;

  std::optional<Clan> enemy_;
  bool has_spot_row_ = false;
};

/// Laid for each attacking clan when the gate falls. It lasts as long as the clan's army.
class GateBlock final : public Shelter {
 public:
  explicit GateBlock(Clan clan);

  void step(Game& game) override;
  std::string type_name() const override;
};

}  // namespace oozeholm
