// A tower with three archers on top, which collapses when its attack spots have worn it down.
#pragma once

#include "battlefield/structures.h"

namespace oozeholm {

class Watchtower final : public Tower {
 public:
  /// Tower 1 stands in the lower half of the field, tower 2 in the upper.
  Watchtower(Clan clan, int number);

  void create(Game& game) override;
  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override;

  int number() const { return number_; }

 private:
  int number_;
};

}  // namespace oozeholm
