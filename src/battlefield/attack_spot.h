// The unseen stand-ins through which a gate, a tower or a king is fought.
#pragma once

#include "battlefield/combatant.h"

namespace oozeholm {

enum class SpotKind { kGate, kTower1, kTower2, kKingLeft, kKingRight, kCount };

/// Takes hits like a unit, passes them on to its owner in every step, and ends with its owner.
class AttackSpot final : public Combatant {
 public:
  AttackSpot(SpotKind kind, Clan clan, Destructible& owner);

  void step(Game& game) override;
  std::string type_name() const override;

  /// Where a king's spot stands, and stays as the king moves.
  static Point beside_king(SpotKind kind, Point king);

 private:
  SpotKind kind_;
  Handle<Destructible> owner_;
};

}  // namespace oozeholm
