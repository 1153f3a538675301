#include "battle/dressing/grass.h"

#include "battlefield/combatant.h"
#include "core/art/common.h"
#include "core/game.h"
#include "core/sounds.h"

namespace oozeholm {
namespace {

constexpr int kFlat = 1;
constexpr Cue kRustle{sound_grassflat, 95, 0.35};
/// Over the ground and the card target, and under whatever stands or lies on the field.
constexpr double kDepth = 1000;

}  // namespace

void Grass::create(Game& game) {
  sprite = &game.show_random.pick(kGrassSprites);
  image_speed = 0;
  depth = kDepth;
}

void Grass::step(Game& game) {
  if (game.pressed_on(*this)) {
    image_index = kFlat;
    play(game, kRustle);
  }
  if (frame() != kFlat && game.room.all<Combatant>().touching(*this)) image_index = kFlat;
}

}  // namespace oozeholm
