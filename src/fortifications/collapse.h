// A watchtower that comes down in clouds of dust, and the rubble that units walk around afterwards.
#pragma once

#include "battlefield/field_object.h"
#include "core/clan.h"
#include "core/facing.h"

namespace oozeholm {

class Collapse final : public FieldObject {
 public:
  /// The four bursts of dust set each other off in a ring.
  enum Timer { kFirstBurst = 0, kLastBurst = 3, kTurnRubble = 4, kSecondCrash = 5 };

  explicit Collapse(Clan clan);

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void animation_end(Game& game) override;
  std::string type_name() const override { return "obj_watchtowerdeathD"; }

 private:
  bool in_lower_half() const;
  /// Up in the lower half of the field, and down in the upper.
  Facing toward_middle() const;

  void lay_rubble(Game& game) const;
  /// Once the other tower is down as well, the row that parted attackers leads them to the middle.
  void turn_rubble(Game& game) const;

  Clan clan_;
};

}  // namespace oozeholm
