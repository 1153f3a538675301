// The slimes that cross the title screen, and the points between which they walk.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

class WalkerSpawn final : public Instance {
 public:
  enum Timer { kAttempt = 0 };
  enum Row { kBottomRow, kTopRow };

  WalkerSpawn(Row in_row, int number);
  void create(Game& game) override;
  void timer(Game& game, int which) override;
  std::string type_name() const override;
  void describe(Fields& fields) override;

  const Row row;
  int targetnumber;  ///< Its place in the row, from 0.
};

class Walker final : public Instance {
 public:
  enum Timer { kLifetime = 1, kUnderWay = 3 };

  explicit Walker(const WalkerSpawn& start);
  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  std::string type_name() const override { return "obj_main_menu_slimes"; }
  std::string parent_name() const override { return "par_slime"; }
  void describe(Fields& fields) override;

  int chooseslime = 0;  ///< Its kind, 0 to 6.
  Handle<WalkerSpawn> movetotarget;
  bool goaround;  ///< Heads down, for the bottom row.
  int targetnumber;

 private:
  void choose_kind(Game& game);
  void choose_destination(Game& game);
  void steady_course();
  void show_facing();

  bool starting_ = true;
  bool movingtotarget_ = true;
  int movetimer_ = 0;
  double lastypoint_ = 0;
};

}  // namespace oozeholm
