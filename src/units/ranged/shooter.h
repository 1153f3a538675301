// A slinger or an archer: it walks into range and shoots, however near the enemy comes.
#pragma once

#include "units/soldier.h"

namespace oozeholm {

class Shooter final : public Soldier {
 public:
  Shooter(Clan clan, UnitKind kind) : Soldier(clan, kind) {}

 private:
  void fight(Game& game, Point enemy) override;
};

}  // namespace oozeholm
