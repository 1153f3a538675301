// What the player gains from the fallen: coins on the ground, and the count of kills.
#pragma once

#include "battlefield/field_object.h"
#include "core/clan.h"

namespace oozeholm {

/// Lies where an enemy fell until it is taken.
class DroppedCoin final : public FieldObject {
 public:
  void create(Game& game) override;
  std::string type_name() const override { return "obj_slimecoin"; }

  /// Pays the player and removes the coin. The sound is the caller's.
  void collect(Game& game);
};

/// Counts toward the goal of level 4. Green and yellow losses are worth nothing.
void count_kills(Game& game, Clan victim, int worth);

}  // namespace oozeholm
