// A slime that fights hand to hand, and from the front column may open the battle with a charge.
#pragma once

#include "units/soldier.h"

namespace oozeholm {

class MeleeUnit : public Soldier {
 public:
  MeleeUnit(Clan clan, UnitKind kind, const MeleeStats& stats)
      : Soldier(clan, kind), stats_(stats) {}

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void describe(Fields& fields) override;

  void begin_battle() override;
  bool at_front() const override { return atfront_; }
  void play_first_strike_card() override;

  /// Runs at the target from the start of the battle, and charges it a moment later.
  void aim_first_strike(Combatant& target);

 protected:
  void fight(Game& game, Point enemy) override;
  /// The strike target has gone before the clash.
  virtual void drop_first_strike() { leave_opening(); }

 private:
  /// Where the enemy's front column is expected, as distances from its spawn point toward the
  /// middle of the field. The bounds are excluded.
  struct StrikeWindow {
    double aim;
    double from;
    double to;
  };

  bool big() const { return kind() == UnitKind::kBig; }
  bool charging() const { return maxslimespeed == kChargingSpeed; }

  Combatant* opponent_in_row(Game& game, const StrikeWindow& window) const;
  void try_natural_first_strike(Game& game);
  void try_card_first_strike(Game& game);
  void start_charge(Game& game);
  void charge(Game& game, Combatant& target);
  void raise_dust_at(Game& game, double ahead, double below, int scatter) const;
  void clash(Game& game, Combatant& target);
  void lose_clash(Game& game, const MeleeUnit& winner);
  void swing(Game& game, Point enemy);

  const MeleeStats& stats_;
  bool atfront_ = false;
  Handle<Combatant> striketarget_;
};

}  // namespace oozeholm
