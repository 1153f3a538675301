/*
 * Runs the two-tap start shared by level and Conquest buttons. The first tap arms; the second
 * begins leaving the menus, sets a timer and calls clear_the_way(), and the timer finally calls
 * enter().
 */
#include "frontend/level_select/start_button.h"

#include "core/sounds.h"
#include "frontend/curtain.h"
#include "frontend/menu_music.h"
#include "platform/fields.h"

namespace oozeholm {

StartButton::StartButton(const Sprite& normal_look, const Sprite& armed_look)
    : normal_look_(normal_look), armed_look_(armed_look) {
  sprite = &normal_look;
}

void StartButton::timer(Game& game, int which) {
  if (which == kEnterIsland) enter(game);
}

void StartButton::describe(Fields& fields) {
  // Setting the field goes through set_armed() so that the sprite follows the flag.
  fields.add("confirm", confirm, 0, 1, [this](double armed) { set_armed(armed != 0); });
}

void StartButton::tap(Game& game) {
  if (!available(game)) return;
  if (!confirm) {
    set_armed(true);
    return play(game, kChooseClick);
  }
  play(game, kConfirmClick);
  begin_leaving_menus(game);
  arm(kEnterIsland, kCurtainFrames);
  clear_the_way(game);
}

void StartButton::set_armed(bool armed) {
  confirm = armed;
  sprite = armed ? &armed_look_ : &normal_look_;
}

}  // namespace oozeholm
