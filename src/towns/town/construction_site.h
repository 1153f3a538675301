// A house, watchtower or gatewall that is going up at a town.
#pragma once

#include "towns/town/town.h"

namespace oozeholm {

/// Belongs to the nearest town. Its progress is its `image_index`.
class ConstructionSite final : public Instance {
 public:
  /// `which_tower` is 1 or 2 for a watchtower.
  explicit ConstructionSite(TownWork what, int which_tower = 0) : work(what), tower(which_tower) {}

  void create(Game& game) override;
  void step(Game& game) override;
  std::string type_name() const override;
  void describe(Fields& fields) override;

  const TownWork work;
  int tower;
  bool beingcreated = true;  ///< Nothing happens without it.

 private:
  void finish(Game& game, Town& town);
};

/// Pays for the work, counts it as ordered and opens its site. The slimes of a house are the
/// caller's to add.
void begin_work(Game& game, Town& town, TownWork work);

}  // namespace oozeholm
