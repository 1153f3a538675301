// A king's boulder, which stuns what it hits and bursts where its target stood.
#include "battlefield/structures.h"
#include "core/game.h"
#include "platform/fields.h"
#include "units/balance.h"
#include "units/effects.h"
#include "units/ranged/projectile.h"

namespace oozeholm {
namespace {

/// It is released above the king's head, and must not be drawn behind it.
constexpr int kFramesInFrontOfKing = 4;

constexpr Sprite spr_kingslimeattack{
    .name = "spr_{}kingslimeattack", .art = "spr_boulder", .size = {44, 44}, .frames = 8};

// Flies until it strikes something, reaches its aim, leaves the field or runs out of time. Each of
// these ends in `explode`.
class Boulder final : public Projectile {
 public:
  enum Timer { kLifetime = 0, kClearOfKing = 1 };

  explicit Boulder(Clan clan) : Projectile(clan, kBoulderFlight, kLifetime) {
    sprite = &spr_kingslimeattack;
    image_speed = 0.5;
    arm(kClearOfKing, kFramesInFrontOfKing);
  }

  void create(Game& game) override {
    Projectile::create(game);
    // Set after the base class's `create`, so that this depth is the one that stays.
    depth = kOverStructuresDepth;
  }

  void timer(Game& game, int which) override {
    // At 17 pixels a frame, 65 frames allow for some 1100 pixels of flight.
    if (which == kLifetime) explode(game);
    if (which == kClearOfKing) spawndepth_ = false;
  }

  void step(Game& game) override {
    take_depth(game, spawndepth_ || over_own_gate(game));
    if (out_of_bounds(game)) {
      explode(game);
      // The boulder is already destroyed, and going on could burst it a second time.
      return;
    }
    // Over a shelter it strikes nothing, but can still burst at its aim. Of the things it hits,
    // only a `Combatant` can be stunned.
    if (Destructible* victim = over_shelter(game) ? nullptr : strike(game)) {
      if (auto* combatant = dynamic_cast<Combatant*>(victim)) combatant->stun = true;
      explode(game);
    } else if (distance(position(), aim()) <= kBoulderFlight.speed) {
      move_to(aim());
      explode(game);
    }
  }

  std::string type_name() const override { return with_clan_word("obj_{}kingslimeattack", clan()); }

  void describe(Fields& fields) override {
    Projectile::describe(fields);
    fields.show("explodex", aim().x);
    fields.show("explodey", aim().y);
    fields.add("spawndepth", spawndepth_);
  }

 private:
  void explode(Game& game) {
    show_explosion(game, position());
    game.room.destroy(*this);
  }

  bool spawndepth_ = true;
};

}  // namespace

void throw_boulder(Game& game, Clan clan, Point from) { game.room.create<Boulder>(from, clan); }

}  // namespace oozeholm
