/*
 * Provides the small menu buttons that act on a press, and the sound and music toggles built on
 * them. MenuButton::step() finds the press and calls pressed(), where each toggle flips its global
 * setting and updates its sprite.
 */
#include "frontend/menu_button.h"

#include "core/art/common.h"
#include "core/game.h"
#include "core/sounds.h"
#include "frontend/curtain.h"
#include "frontend/menu_music.h"

namespace oozeholm {
namespace {

constexpr double kToggleSpacing = 70;
/// Leaves the effects time to load.
constexpr int kFramesUntilClick = 4;

}  // namespace

MenuButton::MenuButton(const Sprite& look) {
  sprite = &look;
  depth = kMenuDepth;
}

void MenuButton::step(Game& game) {
  // Ignores presses during a closing curtain, when a change of room is already under way.
  if (game.pressed_on(*this) && !curtain_closing(game)) pressed(game);
}

SoundToggle::SoundToggle() : MenuButton(spr_soundonbutton) {}

void SoundToggle::create(Game& game) { set(game, game.globals.sound); }

void SoundToggle::timer(Game& game, int which) {
  if (which == kClick) play(game, kMenuClick);
}

void SoundToggle::pressed(Game& game) {
  set(game, !game.globals.sound);
  // Only switching on gives a click, four frames later. The music toggle clicks at once.
  if (game.globals.sound) arm(kClick, kFramesUntilClick);
}

void SoundToggle::set(Game& game, bool on) {
  switch_sound(game, on);
  sprite = on ? &spr_soundonbutton : &spr_soundoffbutton;
}

MusicToggle::MusicToggle() : MenuButton(spr_musiconbutton) {}

void MusicToggle::pressed(Game& game) {
  switch_menu_music(game, !game.globals.music);
  show_setting(game);
  play(game, kMenuClick);
}

void MusicToggle::show_setting(const Game& game) {
  sprite = game.globals.music ? &spr_musiconbutton : &spr_musicoffbutton;
}

void make_toggles(Game& game, Point top) {
  game.room.create_in_view<SoundToggle>(top);
  game.room.create_in_view<MusicToggle>(top + Point{0, kToggleSpacing});
}

}  // namespace oozeholm
