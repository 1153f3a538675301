// Raises the home clan's watchtowers and gatewall at the start of a battle.
#pragma once

#include "battlefield/markers.h"

namespace oozeholm {

/// Where a structure stands, if the home has one.
class StructureSite final : public Marker {
 public:
  enum Kind { kTower1, kTower2, kGatewall };

  explicit StructureSite(Kind kind) : kind_(kind) { join_group(kind); }
  std::string type_name() const override;

 private:
  Kind kind_;
};

/// Builds what the globals `watchtower` and `gatewall` ask for. A single tower is tower 2.
void raise_structures(Game& game);

/// Whether a watchtower or the gatewall still stands.
bool fortified(const Game& game);

}  // namespace oozeholm
