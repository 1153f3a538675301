// The line over the bottom bar that says what a button does, or why it cannot be used.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/menus/bar_button.h"

namespace oozeholm {

/// Explains what the pointer rests on, or was last put on. Taps go through it.
class HintStrip final : public Instance {
 public:
  HintStrip();

  void step(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  /// In the room, while it shows a hint.
  std::optional<Box> extent(const Game& game) const;
  std::string type_name() const override { return "obj_map_hint"; }

 private:
  /// Tapped while it could act, and still under the pointer: what it now refuses was its doing.
  Handle<BarButton> just_used_;
};

}  // namespace oozeholm
