// A slinger's stone, which drops to the ground when it has hit nothing.
#include "battlefield/battle_state.h"
#include "battlefield/corpse.h"
#include "core/facing.h"
#include "core/game.h"
#include "units/balance.h"
#include "units/ranged/projectile.h"

namespace oozeholm {
namespace {

// Both directions share one sheet of art with four frames each, so the left-facing sprite starts
// at frame 4.
constexpr Sprite stone(std::string_view name, int first_frame) {
  return {.name = name,
          .art = "spr_slingstone",
          .size = {40, 16},
          .frames = 4,
          .first_frame = first_frame};
}
constexpr Sprite spr_slimeslingerattackR = stone("spr_{}slimeslingerattackR", 0);
constexpr Sprite spr_slimeslingerattackL = stone("spr_{}slimeslingerattackL", 4);
constexpr Sprite spr_slimeslingerattackdeath{.name = "spr_{}slimeslingerattackdeath",
                                             .art = "spr_stoneremains",
                                             .size = {36, 36},
                                             .frames = 7};

// The range is half open: 90 degrees counts as leftward, 270 as rightward.
bool leftward(double direction) { return direction >= 90 && direction < 270; }

class SlingStone final : public Projectile {
 public:
  enum Timer { kLifetime = 0 };

  SlingStone(Clan clan, bool slung_leftward)
      : Projectile(clan, kStoneFlight, kLifetime), slung_leftward_(slung_leftward) {}

  void create(Game& game) override {
    Projectile::create(game);
    // The sprite follows the real flight, whereas the type name keeps the slinger's facing from
    // the moment of release. The two can differ.
    sprite = leftward(direction()) ? &spr_slimeslingerattackL : &spr_slimeslingerattackR;
  }

  void timer(Game& game, int which) override {
    if (which != kLifetime) return;
    // Only a stone whose lifetime runs out leaves remains. One that hits or flies out of bounds is
    // removed by step() without any.
    leave_remains(game);
    game.room.destroy(*this);
  }

  void step(Game& game) override {
    take_depth(game);
    if (strike(game) || out_of_bounds(game)) game.room.destroy(*this);
  }

  std::string type_name() const override {
    return with_clan_word("obj_{}slimeslingerattack", clan()) + (slung_leftward_ ? 'L' : 'R');
  }

 private:
  void leave_remains(Game& game) const {
    const Facing facing = facing_of(direction());
    const bool vertical = facing == Facing::kUp || facing == Facing::kDown;
    std::string type = "obj_{}slimeslingerattackdeath";
    // The extra letter goes in before the facing letter, and only for a vertical flight of a clan
    // that is at home.
    if (vertical && at_home(game, clan())) type += 'H';
    type += kFacingLetters[facing];
    Corpse& remains =
        game.room.create<Corpse>(position(), std::move(type), clan(), spr_slimeslingerattackdeath);
    remains.depth = ground_depth();
    // A steep flight is mirrored too: at 100 degrees leftward() holds, so the scale is -1.
    remains.image_xscale = leftward(direction()) ? -1 : 1;
  }

  bool slung_leftward_;
};

}  // namespace

void sling_stone(Game& game, Clan clan, Point from, double facing) {
  // The angle is reduced to left or right here, because it serves only for the type name. The
  // stone aims for itself in create().
  game.room.create<SlingStone>(from, clan, leftward(facing));
}

}  // namespace oozeholm
