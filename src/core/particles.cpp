/*
 * Makes short-lived sprites that rise, spin, change size and fade until they remove themselves.
 * The two effect functions differ only in the row of numbers they pass to the one `Particle`
 * class.
 */
#include "core/particles.h"

#include "core/game.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_starparticle{.name = "spr_starparticle", .size = {24, 24}};
constexpr Sprite spr_smokeparticle{.name = "spr_smokeparticle", .size = {32, 32}};
constexpr double kDepth = -9000;

struct Behaviour {
  std::string_view type_name;
  const Sprite& sprite;
  int frames;
  double start_scale;
  double end_scale;
  double rise;  ///< Pixels a frame.
  double spin;  ///< Degrees a frame.
};

// A star lives 14 frames, in which it rises 8.4 pixels and turns 126 degrees while it shrinks;
// smoke lives 26 and grows.
constexpr Behaviour kStar{"obj_starparticle", spr_starparticle, 14, 0.8, 0.2, 0.6, 9};
constexpr Behaviour kSmoke{"obj_smokeparticle", spr_smokeparticle, 26, 0.4, 1.1, 0.7, 2};

class Particle final : public Instance {
 public:
  Particle(const Behaviour& behaviour, ParticleSize size, Colour colour)
      : behaviour_(behaviour), scale_(size == ParticleSize::kSmall ? 1 : 1.6), colour_(colour) {
    sprite = &behaviour.sprite;
    depth = kDepth;
  }

  // The angle is drawn from `show_random`, so effects leave the sequence of `random` untouched.
  void create(Game& game) override { image_angle = game.show_random.real(360); }

  void step(Game& game) override {
    y -= behaviour_.rise;
    image_angle += behaviour_.spin;
    if (++age_ >= behaviour_.frames) game.room.destroy(*this);
  }

  void draw(const Game&, Canvas& canvas) const override {
    const double spent = 1.0 * age_ / behaviour_.frames;
    // A small star at age 7 of 14 has `spent` 0.5 and a scale of 0.5, halfway from 0.8 to 0.2; a
    // medium one has 0.8.
    const double scale = scale_ * std::lerp(behaviour_.start_scale, behaviour_.end_scale, spent);
    // Squaring holds the fade back at first: the last value is still 0.75 at half its life, and
    // nears 0 at the end.
    canvas.sprite(*sprite, 0, position(), {scale, scale, image_angle, colour_, 1 - spent * spent});
  }

  std::string type_name() const override { return std::string(behaviour_.type_name); }

 private:
  // A reference, so the row must outlive the particle; `kStar` and `kSmoke` last the whole run.
  const Behaviour& behaviour_;
  double scale_;
  Colour colour_;
  int age_ = 0;
};

}  // namespace

void star_effect(Game& game, Point at, ParticleSize size, Colour colour) {
  game.room.create<Particle>(at, kStar, size, colour);
}

void smoke_effect(Game& game, Point at, ParticleSize size, Colour colour) {
  game.room.create<Particle>(at, kSmoke, size, colour);
}

}  // namespace oozeholm
