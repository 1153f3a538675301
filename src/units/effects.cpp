/*
 * Shows brief signs on the battlefield: block and critical markers, puffs of dust and explosions.
 * Each public function creates the same kind of object with its own type name, sprite, lifetime
 * and depth. That object arms a timer as it is made and destroys itself when the timer fires, so
 * callers have nothing to keep or clean up. The markers are painted by a function that works out
 * size, height and fading from the frame number.
 */
#include "units/effects.h"

#include <algorithm>

#include "battlefield/field_object.h"
#include "battlefield/smoke.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "platform/full_array.h"

namespace oozeholm {
namespace {

constexpr int kMarkerFrames = 35;
constexpr int kDustFrames = 7;
/// Above every unit, structure and projectile.
constexpr double kMarkerDepth = -3500;

constexpr Sprite spr_hitbadges{.name = "spr_hitbadges", .size = {44, 44}, .frames = 2};

struct MarkerLook {
  const char* word;
  Colour colour;
};
/// By the badge's frame, which is the marker's `variant`.
constexpr FullArray<MarkerLook, spr_hitbadges.frames> kMarkerLooks{
    {{"Block", rgb(0xd6ecff)}, {"Critical!", rgb(0xffe066)}}};

/// Pops up over the victim's head, floats upward and fades.
void paint_marker(const Sprite& sprite, Canvas& canvas, double frame, Point at, const Style&) {
  // The badge overshoots to 1.2 and settles at full size from the fifth frame on.
  constexpr std::array kPop{0.4, 0.8, 1.2, 1.1, 1.0};
  // The fraction is dropped and late frames are held at the last entry: 2.6 gives 1.2, and 20
  // gives 1.0.
  const double scale = kPop[static_cast<std::size_t>(std::clamp(frame, 0.0, kPop.size() - 1.0))];
  // Opaque through frame 25, then fading over the last ten: frame 30 gives 0.5.
  const double alpha = std::min(1.0, (kMarkerFrames - frame) / 10);
  // Starts 34 pixels above the victim and climbs 0.7 a frame, so at frame 30 it is 55 above.
  const Point centre = at - Point{0, 34 + 0.7 * frame};
  const MarkerLook& look = kMarkerLooks[static_cast<std::size_t>(sprite.variant)];
  canvas.sprite(spr_hitbadges, sprite.variant, centre,
                {.xscale = scale, .yscale = scale, .alpha = alpha});
  canvas.text(captionfont, look.word, centre + Point{0, 21},
              {.colour = look.colour, .alpha = alpha});
}

// The variant picks both the badge's frame and the entry in `kMarkerLooks`, so it must be a valid
// index into each.
constexpr Sprite marker(std::string_view name, int variant) {
  return {.name = name,
          .size = {72, 160},
          .frames = kMarkerFrames,
          .paint = paint_marker,
          .variant = variant};
}
constexpr Sprite spr_text_block = marker("spr_text_block", 0);
constexpr Sprite spr_text_critical_hit = marker("spr_text_critical_hit", 1);

constexpr Sprite spr_kingslimeattackexplode{
    .name = "spr_kingslimeattackexplode", .size = {112, 112}, .frames = 12};

/// Shows a sprite for a number of frames.
class Effect final : public FieldObject {
 public:
  enum Timer { kRemoval = 0 };

  // The name and the look are kept as pointers, so both must outlive the effect, as string
  // literals and constants at namespace scope do.
  Effect(const char* type, const Sprite& look, int frames, double at_depth) : type_(type) {
    sprite = &look;
    depth = at_depth;
    arm(kRemoval, frames);
  }

  void timer(Game& game, int which) override {
    if (which == kRemoval) game.room.destroy(*this);
  }
  // Holds the last frame, so that an effect which outlives its animation does not start it again.
  void animation_end(Game&) override { image_index = sprite->frames - 1; }
  std::string type_name() const override { return type_; }

 private:
  const char* type_;
};

}  // namespace

void mark_block(Game& game, Point at) {
  game.room.create<Effect>(at, "obj_text_block", spr_text_block, kMarkerFrames, kMarkerDepth);
}

void mark_critical_hit(Game& game, Point at) {
  game.room.create<Effect>(at, "obj_text_critical_hit", spr_text_critical_hit, kMarkerFrames,
                           kMarkerDepth);
}

void raise_dust(Game& game, Point at, ParticleSize size) {
  const auto& shapes = size == ParticleSize::kSmall ? kSmallSmoke : kMediumSmoke;
  // The puff is picked with `show_random`, not with the `random` that decides hits. Its depth
  // follows its place: dust at y 300 gets -300 and is drawn over dust at y 200.
  game.room.create<Effect>(at, "obj_smokeeffect", game.show_random.pick(shapes), kDustFrames,
                           -at.y);
}

void show_explosion(Game& game, Point at) {
  const Sprite& burst = spr_kingslimeattackexplode;
  game.room.create<Effect>(at, "obj_kingslimeattackexplode", burst, burst.frames - 1, -at.y);
}

}  // namespace oozeholm
