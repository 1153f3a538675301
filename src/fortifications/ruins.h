// What a gate leaves behind: heaps of stone on both sides of the breach, and its fallen door.
#pragma once

#include "battlefield/structures.h"

namespace oozeholm {

/// Stays to the end of the battle, so it exists exactly when the gate has fallen.
class GateRuin final : public Masonry {
 public:
  enum Timer { kSecondCloud = 0 };

  explicit GateRuin(Clan clan);

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void animation_end(Game& game) override;
  std::string type_name() const override { return "obj_gatewalldeath"; }
};

void leave_gate_ruins(Game& game, Point gate, Clan clan);

}  // namespace oozeholm
