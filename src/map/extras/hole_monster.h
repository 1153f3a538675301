// A burrower that peeks out of its hole and spits at passing armies. It is only for show.
#pragma once

#include "map/controller/culling.h"

namespace oozeholm {

class HoleMonster final : public CulledExtra {
 public:
  enum Timer { kLookOut = 0, kSpit = 1 };

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void animation_end(Game& game) override;
  std::string type_name() const override { return "obj_map_holemonster"; }

 private:
  void look_out(Game& game);

  Point aim_;
};

/// A lob of mud that falls short.
class HoleMonsterAttack final : public CulledExtra {
 public:
  explicit HoleMonsterAttack(Point goal);

  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_map_holemonsterattack"; }

 private:
  Point goal_;
  int age_ = 0;
};

}  // namespace oozeholm
