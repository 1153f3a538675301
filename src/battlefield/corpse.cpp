#include "battlefield/corpse.h"

#include "platform/canvas.h"

namespace oozeholm {

Corpse::Corpse(std::string type, Clan clan, const Sprite& melting, double lift)
    : type_(std::move(type)), lift_(lift) {
  sprite = &melting;
  palette = palette_of(clan);
}

void Corpse::draw(const Game&, Canvas& canvas) const {
  canvas.sprite(*sprite, image_index, position() + Point{0, lift_}, style());
}

void Corpse::come_to_rest() {
  image_index = sprite->frames - 1;
  image_speed = 0;
  settle();
}

}  // namespace oozeholm
