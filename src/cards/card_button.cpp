/*
 * Runs the card button from grey to ready to selected while the battle is being prepared. It
 * starts grey, and a timer wakes it if the player holds a card. From then on presses open and
 * close the carousel, and the sprite itself records which of the two comes next.
 */
#include "cards/card_button.h"

#include "cards/carousel.h"
#include "cards/sprites.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr int kWakeUpFrames = 90;
constexpr Point kCountOffset{0, 29};

int cards_held(const Game& game) { return game.globals.cards[Clan::kGreen].total; }

}  // namespace

void CardButton::create(Game&) {
  grey_out();
  image_speed = 0;
  arm(kWakeUp, kWakeUpFrames);
}

void CardButton::timer(Game& game, int which) {
  if (which != kWakeUp || cards_held(game) <= 0) return;
  sprite = &spr_battlecardoption;
  // In the tutorial level the button looks ready, but it is not made active here.
  if (game.globals.currentlevel != kTutorialLevel) active_ = true;
}

void CardButton::step(Game& game) {
  if (!preparing(game)) {
    game.room.destroy(*this);
    return;
  }
  if (!active_ || !game.pressed_on(*this)) return;
  // An active button without the ready sprite is the selected one, so the carousel is open.
  if (sprite != &spr_battlecardoption) {
    play(game, kPlayClick);
    sprite = &spr_battlecardoption;
    close_carousel(game);
  } else if (cards_held(game) > 0) {
    play(game, kPlayClick);
    sprite = &spr_battlecardoptionselected;
    open_carousel(game);
  }
}

void CardButton::draw_end(const Game& game, Canvas& canvas) const {
  draw_self(canvas);
  canvas.text(unitcountfont, std::to_string(cards_held(game)), position() + kCountOffset);
}

void CardButton::describe(Fields& fields) {
  IconBar::describe(fields);
  fields.add("active", active_);
}

void CardButton::grey_out() {
  sprite = &spr_battlecardoptiongrey;
  active_ = false;
}

}  // namespace oozeholm
