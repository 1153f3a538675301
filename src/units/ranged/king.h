// A clan's king. It throws boulders from afar and slams what comes near; the grey one only stands.
#pragma once

#include "units/unit.h"

namespace oozeholm {

class King final : public Unit {
 public:
  explicit King(Clan clan) : Unit(clan, UnitKind::kKing) {}

  void step(Game& game) override;
  void describe(Fields& fields) override;
  void hold_back() override { canmove_ = false; }

 private:
  bool peaceful() const { return clan() == Clan::kGrey; }
  void show_pose(SlimePose pose) { show(pose, Facing::kRight); }

  void fall(Game& game);
  void advance(Game& game);
  void hold_ground(Game& game);
  void engage(Game& game, double gap);
  void disengage(Game& game, SlimePose pose);
  void slam(Game& game);
  void throw_burst(Game& game);
  void rest_after_burst();
  void end_burst();
  void make_attack_spots(Game& game);

  bool canmove_ = true;
  int rangeattackcounter_ = 0;  ///< Boulders thrown in this burst.
  int rangeattackagain_ = 0;    ///< Steps rested since its last one.
  std::array<Handle<Combatant>, 2> attack_spots_;
};

}  // namespace oozeholm
