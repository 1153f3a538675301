/*
 * Decides whether a press belongs to a map control, to something lying over it, or to neither.
 * Both public checks go through lies_over_menus, so a question, a closing curtain or a speech
 * panel comes before the controls.
 */
#include "map/menus/menu.h"

#include "core/game.h"
#include "core/ui/confirm_box.h"
#include "core/ui/speech_panel.h"
#include "frontend/curtain.h"

namespace oozeholm {
namespace {

/// A question takes every press, wherever it falls.
bool lies_over_menus(const Game& game, Point point) {
  return game.room.exists<ConfirmBox>() || curtain_closing(game) ||
         game.room.all<SpeechPanel>().at(point);
}

}  // namespace

MapMenu::MapMenu(const Sprite& picture) {
  sprite = &picture;
  image_speed = 0;
  depth = kDepth;
}

bool MapMenu::pressed(const Game& game) const { return takes_press(game, *this); }

// The order matters: the press is dereferenced only after pressed_on has held.
bool takes_press(const Game& game, const MapControl& control) {
  return game.pressed_on(control) && !lies_over_menus(game, *game.press());
}

bool menu_covers(const Game& game, Point point) {
  return lies_over_menus(game, point) || game.room.all<MapControl>().at(point);
}

}  // namespace oozeholm
