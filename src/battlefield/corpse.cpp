/*
 * Gives a corpse its sprite and its clan's colours, and freezes the animation on its last frame.
 */
#include "battlefield/corpse.h"

namespace oozeholm {

Corpse::Corpse(std::string type, Clan clan, const Sprite& melting) : type_(std::move(type)) {
  sprite = &melting;
  palette = palette_of(clan);
}

void Corpse::come_to_rest() {
  image_index = sprite->frames - 1;
  image_speed = 0;
  settle();
}

}  // namespace oozeholm
