#include "units/ranged/projectile.h"

namespace oozeholm {

void shoot_arrow(Game&, Clan, Point, bool) {}

}  // namespace oozeholm
