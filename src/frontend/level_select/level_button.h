// A campaign level on the level select: its lock or stars, and its goals while it is armed.
#pragma once

#include "frontend/level_select/start_button.h"

namespace oozeholm {

class Progress;

class LevelButton final : public StartButton {
 public:
  explicit LevelButton(int number);
  void draw(const Game& game, Canvas& canvas) const override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_main_menu_levelselect"; }
  void describe(Fields& fields) override;

  const int level;
  bool levellocked;

 private:
  bool available(const Game&) const override { return !levellocked; }
  void clear_the_way(Game& game) override;
  void enter(Game& game) override;

  void draw_stars(const Progress& progress, Canvas& canvas) const;
};

}  // namespace oozeholm
