// What every fighting slime has in common, from the smallest to a king.
#pragma once

#include "battlefield/combatant.h"
#include "core/unit_kind.h"

namespace oozeholm {

class Unit : public Combatant {
 public:
  Unit(Clan clan, UnitKind kind);

  std::string type_name() const override;

  UnitKind kind() const { return kind_; }

  /// Begin has been pressed.
  virtual void begin_battle() {}
  /// A melee unit of the front column, which a first strike card can send charging.
  virtual bool at_front() const { return false; }
  /// Does nothing to a unit that is not at the front.
  virtual void play_first_strike_card() {}
  /// A king stays behind its walls. Other units pay no heed.
  virtual void hold_back() {}

 private:
  UnitKind kind_;
};

}  // namespace oozeholm
