// The menu buttons that act as soon as they are pressed, among them the two toggles.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

/// In front of the scenery and the walkers.
inline constexpr double kMenuDepth = -2000;

/// Ignores presses while the curtain closes.
class MenuButton : public Instance {
 public:
  void step(Game& game) override;

 protected:
  explicit MenuButton(const Sprite& look);
  virtual void pressed(Game& game) = 0;
};

class SoundToggle final : public MenuButton {
 public:
  enum Timer { kClick = 0 };

  SoundToggle();
  void create(Game& game) override;
  void timer(Game& game, int which) override;
  std::string type_name() const override { return "obj_main_menu_soundbutton"; }

 private:
  void pressed(Game& game) override;
  void set(Game& game, bool on);
};

class MusicToggle final : public MenuButton {
 public:
  MusicToggle();
  void create(Game& game) override { show_setting(game); }
  std::string type_name() const override { return "obj_main_menu_musicbutton"; }

 private:
  void pressed(Game& game) override;
  void show_setting(const Game& game);
};

/// The sound toggle at this view position, and the music toggle below it.
void make_toggles(Game& game, Point top);

}  // namespace oozeholm
