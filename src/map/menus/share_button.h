// The town's share button, and share mode: taps on linked towns choose what is sent to them.
#pragma once

#include "map/menus/bar_button.h"
#include "towns/town/town.h"

namespace oozeholm {

/// Its `confirm` is set for as long as share mode lasts.
class ShareButton final : public BarButton {
 public:
  explicit ShareButton(Town& town);

  void step(Game& game) override;
  void destroy(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;

 private:
  Offer offer() const;
  void set_mode(Game& game, bool on);
  void tap_partner(Game& game, Point tap);

  Handle<Town> town_;
};

}  // namespace oozeholm
