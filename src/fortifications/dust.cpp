/*
 * Fills the air with short-lived puffs of smoke, either at given offsets from a point or scattered
 * at random over an area. Each puff picks one of the smoke sprites and removes itself when its
 * animation ends, so callers need not keep track of it.
 */
#include "fortifications/dust.h"

#include "battlefield/field_object.h"
#include "battlefield/smoke.h"
#include "core/game.h"
#include "fortifications/sprites.h"

namespace oozeholm {
namespace {

constexpr double kPuffSpeed = 0.4;

class DustPuff final : public FieldObject {
 public:
  void create(Game& game) override {
    sprite = &game.show_random.pick(kMediumSmoke);
    image_speed = kPuffSpeed;
    depth = kDustDepth;
  }
  void animation_end(Game& game) override { game.room.destroy(*this); }
  std::string type_name() const override { return "obj_smokeeffectGW"; }
};

}  // namespace

void raise_dust(Game& game, Point origin, std::span<const Point> offsets) {
  for (const Point offset : offsets) game.room.create<DustPuff>(origin + offset);
}

void scatter_dust(Game& game, const Box& area, int puffs) {
  for (int i = 0; i < puffs; ++i) {
    // Whole pixels, counted from the area's top left corner.
    const int right = game.show_random.up_to(static_cast<int>(area.width()));
    const int down = game.show_random.up_to(static_cast<int>(area.height()));
    game.room.create<DustPuff>({area.left + right, area.top + down});
  }
}

}  // namespace oozeholm
