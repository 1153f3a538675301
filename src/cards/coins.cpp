/*
 * Draws the player's coin total and runs the magnet card's icon. Once created, the magnet hums and
 * throws off small stars from a timer that arms itself again, while its step pulls the field's
 * dropped coins toward the icon and collects those that come close. The magnet is also a slot in
 * the icon bar, so its own step and description build on SlotIcon's.
 */
#include "cards/coins.h"

#include "battlefield/spoils.h"
#include "battlefield/structures.h"
#include "cards/sprites.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "core/particles.h"
#include "core/sounds.h"
#include "platform/fields.h"
#include "platform/motion.h"

namespace oozeholm {
namespace {

constexpr Cue kMagnetHum{sound_magnet, 80, 0.5};
constexpr Point kCountOffset{18, 1};
constexpr double kStarSpread = 60;
constexpr double kPullSpeed = 25;
/// More than a frame's pull, so that no coin overshoots.
constexpr double kCatchDistance = 30;

bool over_structure(const Room& room, const Instance& coin) {
  return room.all<Masonry>().touching(coin) || room.all<Gate>().touching(coin) ||
         room.all<Tower>().touching(coin);
}

}  // namespace

CoinCounter::CoinCounter() { sprite = &spr_coinsbattle; }

void CoinCounter::draw_end(const Game& game, Canvas& canvas) const {
  draw_self(canvas);
  canvas.text(unitcountfont, std::to_string(game.globals.coins[Clan::kGreen]),
              position() + kCountOffset, {.horizontal = Align::kStart});
}

void CoinMagnet::create(Game& game) {
  arm(kStar, 1);
  play(game, kMagnetHum);
}

void CoinMagnet::timer(Game& game, int which) {
  // With no stars left this returns without arming the timer again, which ends the chain: 60
  // firings show a star and the 61st does nothing.
  if (which != kStar || starcounter_ <= 0) return;
  const Point offset{game.show_random.real(kStarSpread) - kStarSpread / 2,
                     game.show_random.real(kStarSpread) - kStarSpread / 2};
  star_effect(game, position() + offset, ParticleSize::kSmall);
  --starcounter_;
  arm(kStar, 1);
}

void CoinMagnet::step(Game& game) {
  // The bar is laid out first, so the coins below head for the icon's current place.
  SlotIcon::step(game);
  const bool pulling = game.room.exists<DroppedCoin>();
  sprite = pulling ? &spr_coinmagnet : &spr_coinmagnetstill;
  image_speed = pulling ? 0.5 : 0;
  for (DroppedCoin& coin : game.room.all<DroppedCoin>()) {
    // Chosen afresh each step, as a coin in flight passes on and off structures.
    coin.depth = over_structure(game.room, coin) ? kOverStructuresDepth : -coin.y;
    head_toward(coin, position(), kPullSpeed);
    // One pull takes a coin from 50 pixels away to 25, inside the catch distance of 30.
    if (distance(coin.position(), position()) < kCatchDistance) coin.collect(game);
  }
}

void CoinMagnet::describe(Fields& fields) {
  SlotIcon::describe(fields);
  fields.add("starcounter", starcounter_);
}

}  // namespace oozeholm
