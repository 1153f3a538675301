/*
 * Takes a portal through timed stages that bring a king onto an island or carry him off it. An
 * arrival is driven by the two timers that bring_king_through_portal arms, a departure by step,
 * which waits for the crystals and then for the speech to end. During the leap the army itself is
 * parked far above the map, and draw_leap paints its picture on the curve. Both ways rely on
 * ground_, which is taken from the king before he is moved.
 */
#include "map/extras/portal.h"

#include <algorithm>
#include <functional>

#include "core/particles.h"
#include "core/sounds.h"
#include "core/ui/speech_panel.h"
#include "map/controller/map_camera.h"
#include "map/extras/crystal.h"
#include "map/extras/pace.h"
#include "map/extras/sprites.h"
#include "towns/army.h"
#include "towns/depths.h"
#include "towns/island.h"

namespace oozeholm {
namespace {

// From the king to his portal.
constexpr Point kArrivalOffset{-40, -50};
constexpr Point kDepartureOffset{-60, -50};
constexpr double kArrivalDirection = 150;
/// Above the map's controller, where a king waits who is not in this world.
constexpr double kLimboHeight = 1000;

// For an arrival the ring is full size at frame 30, the king leaps at 41 and lands 26 frames
// later, near 67. That leaves some 23 frames before the portal starts to close at 90.
constexpr int kLetOutFrames = 41;
constexpr int kCloseFrames = 90;
constexpr int kOpeningFrames = 30;
constexpr int kLeapFrames = 26;
constexpr int kClosingFrames = 20;

constexpr double kLeapHeight = 46;
constexpr double kSmallestKing = 0.15;
constexpr int kSparks = 8;

constexpr Cue kOpeningCue{sound_increasehealthicon, 80, 0.4};
constexpr Cue kLeapCue{sound_slimeswoosh, 80, 0.5};

double share_of(int frames, int total) { return std::min(1.0 * frames / total, 1.0); }

/// From 0 to 1, by way of a little more.
double springy(double share) {
  // A share of 0 gives 1 + 1 * (-2.7 + 1.7) = 0, 0.6 gives about 1.1, and 1 gives exactly 1.
  const double rest = share - 1;
  return 1 + rest * rest * (2.7 * rest + 1.7);
}

void take_out_of_play(Game& game, Army& king) {
  const Island* island = game.room.first<Island>();
  king.halt();
  king.y = (island ? island->y : 0) - kLimboHeight;
}

void scatter_sparks(Game& game, Point centre, double radius) {
  for (int spark = 0; spark < kSparks; ++spark) {
    star_effect(game, centre + heading(360.0 * spark / kSparks) * radius, ParticleSize::kMedium,
                kFreeCrystal.light);
  }
}

}  // namespace

// The king must still stand in his place here, for ground_ copies it. An arrival starts in
// kOpening without passing through open, hence without its cue and sparks.
Portal::Portal(Way way, Army& king)
    : way_(way),
      king_(king),
      ground_(king.position()),
      stage_(way == Way::kArrival ? Stage::kOpening : Stage::kDormant) {
  sprite = &spr_endgameportal;
  image_speed = 0;
  // In front of the town beside which it opens, and behind every army.
  depth = kArmyDepth;
}

void Portal::begin(Stage stage) {
  stage_ = stage;
  age_ = 0;
}

void Portal::timer(Game& game, int which) {
  if (which == kLetKingOut && way_ == Way::kArrival) start_leap(game);
  if (which == kClose) {
    // A king who is still off the island is landed now, or he would be left above the map when the
    // portal is destroyed. The kSpent set by finish_leap gives way to kClosing at once.
    if (way_ == Way::kArrival && king_ && !king_->on_island()) finish_leap(game);
    begin(Stage::kClosing);
  }
}

void Portal::step(Game& game) {
  ++age_;
  switch (stage_) {
    case Stage::kDormant:
      if (!game.room.all<Crystal>().where(std::mem_fn(&Crystal::under_way)).any()) open(game);
      break;
    case Stage::kOpening:
      // An arrival waits here for kLetKingOut instead.
      if (way_ == Way::kDeparture && age_ >= kOpeningFrames && !game.room.exists<SpeechPanel>()) {
        start_leap(game);
      }
      break;
    case Stage::kLeap:
      if (age_ >= kLeapFrames) finish_leap(game);
      break;
    case Stage::kSpent:
      break;
    case Stage::kClosing:
      if (age_ >= kClosingFrames) game.room.destroy(*this);
      break;
  }
}

void Portal::open(Game& game) {
  begin(Stage::kOpening);
  play(game, kOpeningCue);
  scatter_sparks(game, position(), sprite->size.width / 2);
}

void Portal::start_leap(Game& game) {
  begin(Stage::kLeap);
  play(game, kLeapCue);
  if (king_) take_out_of_play(game, *king_);
}

void Portal::finish_leap(Game& game) {
  begin(Stage::kSpent);
  // A departing king stays parked above the map.
  if (way_ == Way::kArrival && king_) king_->move_to(ground_);
  scatter_sparks(game, way_ == Way::kArrival ? ground_ : position(), kLeapHeight / 2);
}

double Portal::ring_size() const {
  if (stage_ == Stage::kClosing) return springy(1 - share_of(age_, kClosingFrames));
  // A departing ring grows while dormant and keeps its size as the swirl opens; an arriving one
  // grows together with its swirl. Closing runs the curve backwards, so the ring swells to about
  // 1.1 before it shrinks to 0.
  const bool appears = stage_ == (way_ == Way::kArrival ? Stage::kOpening : Stage::kDormant);
  return appears ? springy(share_of(age_, kOpeningFrames)) : 1;
}

double Portal::swirl_size() const {
  if (stage_ == Stage::kDormant) return 0;
  return ring_size() * (stage_ == Stage::kOpening ? share_of(age_, kOpeningFrames) : 1);
}

void Portal::draw(const Game& game, Canvas& canvas) const {
  const double ring = ring_size();
  const double swirl = swirl_size();
  const double glow = swirl * (2.1 + 0.1 * sway(game, 30));
  const double turn = game.room.frame();
  canvas.sprite(spr_airshadow, 0, position() + Point{0, 54},
                {.xscale = 1.3 * ring, .yscale = ring});
  canvas.sprite(spr_glow, 0, position(),
                {.xscale = glow, .yscale = glow, .tint = kFreeCrystal.mid});
  canvas.sprite(
      spr_portalswirl, 0, position(),
      {.xscale = swirl, .yscale = swirl, .angle = -7 * turn, .alpha = std::min(swirl, 1.0)});
  canvas.sprite(*sprite, stage_ == Stage::kDormant ? 0 : 1, position(),
                {.xscale = ring, .yscale = ring, .angle = 0.6 * turn});
  if (stage_ == Stage::kLeap && king_) draw_leap(canvas);
}

void Portal::draw_leap(Canvas& canvas) const {
  const double done = share_of(age_, kLeapFrames);
  // Measured from the portal (0) to the ground (1), so a departure is an arrival in reverse. At
  // 0.25 the king has 0.15 + 0.85 * 0.5 = 0.575 of his size; at 0.5 he is lifted by the full 46
  // pixels and turned by 90 degrees.
  const double out = way_ == Way::kArrival ? done : 1 - done;
  const double size = std::lerp(kSmallestKing, 1, std::sqrt(out));
  const Point at = position() + (ground_ - position()) * out - Point{0, kLeapHeight * arc(out)};
  canvas.sprite(*king_->sprite, 0, at,
                {.xscale = size,
                 .yscale = size,
                 .angle = 360 * (1 - out) * (1 - out),
                 .palette = king_->palette});
}

void bring_king_through_portal(Game& game) {
  for (Army& king : game.room.all<Army>(Clan::kGreen).where(std::mem_fn(&Army::has_king))) {
    auto& portal =
        game.room.create<Portal>(king.position() + kArrivalOffset, Portal::Way::kArrival, king);
    portal.set_direction(kArrivalDirection);
    portal.arm(Portal::kLetKingOut, kLetOutFrames);
    portal.arm(Portal::kClose, kCloseFrames);
    jump_camera_to(game, king.position());
    // This comes last because the portal's place, its ground_ and the camera are all taken from
    // where the king stood.
    take_out_of_play(game, king);
  }
}

Portal& open_portal_for(Game& game, Army& king) {
  // He must not walk off while the crystals are on their way.
  king.halt();
  // No timer is armed: step alone brings this portal from kDormant to kSpent.
  return game.room.create<Portal>(king.position() + kDepartureOffset, Portal::Way::kDeparture,
                                  king);
}

}  // namespace oozeholm
