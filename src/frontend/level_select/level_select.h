// The level select: the Campaign page and, beside it, the set-up of a Conquest island.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

class PageArrow;

void build_level_select(Game& game);

/// Takes the releases for all the controls on both pages.
class LevelSelect final : public Instance {
 public:
  enum Timer { kRemoveCurtain = 0, kUnlockLevels = 1 };

  LevelSelect();
  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "HUD_control_main_menu_levels"; }
  void describe(Fields& fields) override;

  bool conquest_ready() const { return randomenemynumber != 0 && randomworldsize != 0; }

  int totalstarscollected = 0;
  int randomenemynumber = 0;  ///< Rival clans: 1 to 3, or 0 while none is chosen.
  int randomworldsize = 0;    ///< 1 to 4, or 0 while none is chosen.

 private:
  void arrive_from_island(Game& game);
  void turn_page(Game& game, const PageArrow& arrow);
  void release_at(Game& game, Point point);
};

}  // namespace oozeholm
