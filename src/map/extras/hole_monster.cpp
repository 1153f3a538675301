/*
 * Lets the monster rest, look out, and spit mud toward a walking army within 150 pixels. Timers
 * and animation drive each other: the end of an act arms `kLookOut` after a random rest, and
 * `look_out` starts the next act, with or without an army. The mud is for show: it flies, splashes
 * and fades, and changes no army.
 */
#include "map/extras/hole_monster.h"

#include <algorithm>

#include "map/extras/pace.h"
#include "map/extras/sprites.h"
#include "towns/army.h"

namespace oozeholm {
namespace {

constexpr double kActSpeed = 0.2;  // sprite frames a frame
constexpr int kShortestRest = 40;
constexpr int kLongestRest = 130;
constexpr int kWindUpFrames = 22;  ///< From the start of the spitting act to its open mouth.

// Pixels.
constexpr double kSight = 150;
constexpr double kMouthHeight = 26;
constexpr double kLobHeight = 26;
/// The share of the way to the army that the mud covers.
constexpr double kShortfall = 0.7;

constexpr int kLobFrames = 18;
constexpr int kSplashFrames = 30;
enum MudFrame { kLump, kSplash };

}  // namespace

void HoleMonster::create(Game& game) {
  sprite = &spr_map_holemonster;
  depth = -y;
  // Called by hand to begin the first rest; otherwise no timer would be armed.
  animation_end(game);
}

void HoleMonster::timer(Game& game, int which) {
  if (which == kLookOut) look_out(game);
  if (which == kSpit) game.room.create<HoleMonsterAttack>(position(), aim_);
}

void HoleMonster::look_out(Game& game) {
  const auto passes = [this](const Army& army) {
    return army.walking() && distance(position(), army.position()) < kSight;
  };
  const Army* army = game.room.all<Army>().where(passes).first();
  sprite = army ? &spr_map_holemonsterspit : &spr_map_holemonster;
  image_speed = kActSpeed;
  if (!army) return;
  image_xscale = army->x < x ? -1 : 1;
  // The aim is fixed now, 22 frames before the spit, and falls short: an army 100 pixels away
  // draws mud to 70.
  aim_ = position() + (army->position() - position()) * kShortfall;
  arm(kSpit, kWindUpFrames);
}

void HoleMonster::animation_end(Game& game) {
  image_index = image_speed = 0;
  arm(kLookOut, game.show_random.between(kShortestRest, kLongestRest));
}

HoleMonsterAttack::HoleMonsterAttack(Point goal) : goal_(goal) {
  sprite = &spr_map_holemonsterattack;
  image_speed = 0;
}

void HoleMonsterAttack::step(Game& game) {
  depth = -std::max(y, goal_.y) - 1;
  if (++age_ >= kLobFrames + kSplashFrames) game.room.destroy(*this);
}

void HoleMonsterAttack::draw(const Game&, Canvas& canvas) const {
  if (age_ >= kLobFrames) {
    const double faded = 1.0 * (age_ - kLobFrames) / kSplashFrames;
    // The splash fades slowly at first: halfway, its alpha is still 0.75.
    return canvas.sprite(*sprite, kSplash, goal_, {.alpha = 1 - faded * faded});
  }
  const double done = 1.0 * age_ / kLobFrames;
  // The height of the mouth wears off along the way, from 26 pixels to 13 halfway and 0 at the
  // goal, with the lob on top.
  const Point lift{0, kMouthHeight * (1 - done) + kLobHeight * arc(done)};
  canvas.sprite(*sprite, kLump, position() + (goal_ - position()) * done - lift);
}

}  // namespace oozeholm
