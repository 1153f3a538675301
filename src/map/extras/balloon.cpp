/*
 * Flies a red army in from a start point to a landing zone and sets it down there.
 * `launch_balloon` loads the cargo and marks the zone, then `step` takes the balloon through
 * waiting, approaching, unloading and leaving, with one countdown serving both waits. The marker
 * goes at touchdown, or with the balloon if that is destroyed sooner. Height exists in the drawing
 * alone: the position moves along the ground, and `draw` lifts the basket above it.
 */
#include "map/extras/balloon.h"

#include <algorithm>
#include <utility>

#include "core/particles.h"
#include "map/extras/pace.h"
#include "map/extras/sprites.h"
#include "platform/fields.h"
#include "platform/motion.h"
#include "towns/depths.h"
#include "towns/island.h"
#include "towns/makers.h"

namespace oozeholm {
namespace {

constexpr double kFlickerSpeed = 0.25;  // sprite frames a frame

// Pixels.
constexpr double kCruisingHeight = 70;
constexpr double kDescent = 130;  ///< The way over which it sinks, or climbs.
constexpr double kFadeWay = 50;   ///< The way over which it comes out of the haze.
constexpr Point kDustSpread{16, 0};

/// The part of the view in which a warning may lie: clear of the buttons and the bottom bar.
constexpr Box kWarningArea{170, 50, 1150, 545};

Point start_for(const Game& game, const LandingZone& zone) {
  const BalloonStart* start = game.room.all<BalloonStart>().nearest(zone.position());
  // With no start in the room, the balloon comes from the top edge of the map, straight above the
  // zone.
  return start ? start->position() : Point{zone.x, 0};
}

}  // namespace

void LandingZone::describe(Fields& fields) { fields.add("landingzone", landingzone); }

void BalloonStart::describe(Fields& fields) {
  fields.add("startingposition", startingposition);
  fields.add("pointonmap", pointonmap);
}

LandingTarget::LandingTarget() {
  sprite = &spr_landingtarget;
  depth = kGroundDepth;
  settle();
}

void LandingTarget::draw(const Game& game, Canvas& canvas) const {
  const double size = 1 + 0.06 * sway(game, 24);
  canvas.sprite(*sprite, 0, position(), {.xscale = size, .yscale = size});
}

void LandingTarget::draw_end(const Game& game, Canvas& canvas) const {
  if (game.room.view_box().contains(position())) return;
  const Box area = kWarningArea.moved(game.room.view());
  // Clamping keeps the warning on the nearest spot of the area: with the view at 0, 0, a target at
  // 2000, 300 is announced at 1150, 300, with the arrow pointing right.
  const Point at{std::clamp(x, area.left, area.right), std::clamp(y, area.top, area.bottom)};
  const double toward = direction_between(at, position());
  canvas.sprite(spr_landingwarning, kWarningArrow, at + heading(toward) * (3 * sway(game, 24)),
                {.angle = toward});
  canvas.sprite(spr_landingwarning, kWarningBadge, at);
}

Balloon::Balloon() {
  sprite = &spr_redslimearmyballoon;
  image_speed = kFlickerSpeed;
  depth = kSkyDepth;
}

void Balloon::aim_at(Game& game, LandingZone& zone) {
  landingzone = zone;
  // The old marker goes first, so that a balloon given a new zone does not leave two behind.
  if (target_) game.room.destroy(*target_);
  // This relies on the order of `Leg`: waiting and approaching come before landing.
  if (movingtozone <= Leg::kComing) target_ = game.room.create<LandingTarget>(zone.position());
}

void Balloon::step(Game& game) {
  // On the ground it stands just behind the army that it sets down.
  depth = movingtozone == Leg::kLanded ? kArmyDepth - y + 1 : kSkyDepth;
  if (!time_passes(game)) return;
  // The legs below dereference the zone, so a balloon that has lost it ends here.
  if (!landingzone) return game.room.destroy(*this);
  switch (movingtozone) {
    case Leg::kAwaited:
      if (!waits()) movingtozone = Leg::kComing;
      break;
    case Leg::kComing:
      if (step_straight(*this, landingzone->position(), kBalloonSpeed)) land(game);
      break;
    case Leg::kLanded:
      // Once the countdown is at 0, `waits` stays false, and unloading is tried again in each step
      // until the red clan has room for another army.
      if (!waits() && unload(game)) movingtozone = Leg::kLeaving;
      break;
    case Leg::kLeaving:
      if (step_straight(*this, start_for(game, *landingzone), 2 * kBalloonSpeed)) {
        game.room.destroy(*this);
      }
      break;
  }
}

bool Balloon::waits() {
  // A count of 3 gives true, true and then false; at 0 it stays there and no longer delays
  // anything.
  timebeforeliftoff = std::max(timebeforeliftoff - 1, 0);
  return timebeforeliftoff > 0;
}

void Balloon::land(Game& game) {
  movingtozone = Leg::kLanded;
  timebeforeliftoff = kUnloadingFrames;
  if (target_) game.room.destroy(*target_);
  smoke_effect(game, position() - kDustSpread, ParticleSize::kMedium);
  smoke_effect(game, position() + kDustSpread, ParticleSize::kMedium);
}

/// False while the red clan has all the armies it may have.
bool Balloon::unload(Game& game) {
  if (head_count(cargo) == 0) return true;
  int& armies = game.globals.currentarmycount[Clan::kRed];
  if (armies >= game.globals.maxarmycount[Clan::kRed]) return false;
  ++armies;
  // The cargo is emptied as it is handed over, so the crew is gone from `draw` on the way back.
  make_army(game, landingzone->position(), Clan::kRed, std::exchange(cargo, {}));
  return true;
}

void Balloon::destroy(Game& game) {
  if (target_) game.room.destroy(*target_);
  // The ending of the wind machine's level waits until no balloon is left, so the goals must be
  // judged again now.
  arm_objective_check(game);
}

void Balloon::draw(const Game& game, Canvas& canvas) const {
  if (movingtozone == Leg::kAwaited || !landingzone) return;
  const double away = std::min(distance(position(), landingzone->position()) / kDescent, 1.0);
  // An S-curve, level at both ends: 65 pixels from the zone `away` is 0.5 and `aloft` is 0.25 * 2
  // = 0.5, which puts the basket about 35 pixels up.
  const double aloft = away * away * (3 - 2 * away);
  // Measured from the start point, so the balloon fades in as it comes and out as it returns: 25
  // pixels away it is half visible.
  const double alpha =
      std::min(distance(position(), start_for(game, *landingzone)) / kFadeWay, 1.0);
  const double shadow = 0.7 + 0.3 * aloft;
  canvas.sprite(spr_airshadow, 0, position(), {.xscale = shadow, .yscale = shadow, .alpha = alpha});

  const Point basket = position() - Point{0, aloft * (kCruisingHeight + 4 * sway(game, 70))};
  const Style swinging{.angle = 3 * aloft * sway(game, 95), .alpha = alpha};
  if (head_count(cargo) > 0) canvas.sprite(spr_ballooncrew, image_index, basket, swinging);
  canvas.sprite(*sprite, image_index, basket, swinging);
}

void Balloon::describe(Fields& fields) {
  fields.add_enum("movingtozone", movingtozone, Leg::kLeaving);
  for (const UnitKind kind : kUnitKinds) {
    // The cargo never holds a king, so there is no field for one.
    if (kind == UnitKind::kKing) continue;
    fields.add(with_word("createred{}s", kUnitStems[kind]), cargo[kind], 0, kFullArmySize);
  }
  fields.add("timebeforeliftoff", timebeforeliftoff);
  fields.show("landingzone", landingzone);
}

Balloon& launch_balloon(Game& game, LandingZone& zone, const UnitCounts& cargo) {
  auto& balloon = game.room.create<Balloon>(start_for(game, zone));
  balloon.cargo = cargo;
  balloon.timebeforeliftoff = kWarningFrames;
  // The balloon is still on its first leg here, so the marker appears while it waits.
  balloon.aim_at(game, zone);
  return balloon;
}

}  // namespace oozeholm
