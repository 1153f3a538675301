// A square button of the bottom bar, with its picture, its caption and its price tag.
#pragma once

#include "map/menus/command.h"
#include "map/menus/menu.h"

namespace oozeholm {

/// Slots count leftward from 0.
constexpr Point bar_slot(int slot) { return {900.0 - 90 * slot, 636}; }

/// Goes away with the thing that it acts on.
class BarButton : public MapMenu {
 public:
  BarButton(Instance& subject, Command command);

  void step(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return command_.name; }
  std::string parent_name() const override { return "par_building_add_buttons"; }
  void describe(Fields& fields) override;

  Instance* subject() const { return subject_.get(); }
  const Command& command() const { return command_; }

  bool confirm = false;  ///< It has had its first tap, and waits for the second.

 private:
  void take_press(Game& game);
  int face(const Offer& offer) const;

  Handle<Instance> subject_;
  Command command_;
  int frames_pushed_in_ = 0;
};

}  // namespace oozeholm
