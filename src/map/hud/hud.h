// The panel in the bottom left corner: the player's cards, coins, armies, lands and stars.
#pragma once

#include "map/menus/menu.h"

namespace oozeholm {

class StatusPanel final : public MapMenu {
 public:
  StatusPanel();

  void create(Game& game) override;
  void step(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_bottomleftmenu"; }
  void describe(Fields& fields) override;

  int collectedstars = 0;  ///< Of this level, with those of earlier visits.
  int territorycount = 1;  ///< The towns that the player holds; recounted every frame.

 private:
  void draw_stars(const Game& game, Canvas& canvas) const;
};

/// The panel with its counters, the hint line, and the buttons of a paused map.
void create_hud(Game& game);

}  // namespace oozeholm
