// What every panel and button over the map has in common: a press on it is not a tap on the island.
#pragma once

#include "towns/running_state.h"

namespace oozeholm {

/// Pinned to the screen, and drawn over the island.
class MapMenu : public MapControl {
 public:
  static constexpr double kDepth = -9000;

  void draw(const Game&, Canvas&) const final {}
  void draw_end(const Game&, Canvas& canvas) const override { draw_self(canvas); }
  std::string parent_name() const override { return "par_selected_menus"; }

  /// For the hint line, while the pointer is on it. Empty where it speaks for itself.
  virtual std::string explanation() const { return {}; }

 protected:
  explicit MapMenu(const Sprite& picture);

  bool pressed(const Game& game) const;
};

/// Whether this frame's press is meant for the control, and not for something that lies over it.
bool takes_press(const Game& game, const MapControl& control);

/// Whether a press at the room point goes to a menu, the king's speech or a question.
bool menu_covers(const Game& game, Point point);

}  // namespace oozeholm
