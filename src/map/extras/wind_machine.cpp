/*
 * Counts the frames for which the green clan holds the linked town while time passes, and turns
 * the count into a percentage, a tank picture, raids and at last a completed machine. A lost town
 * or a pause halts the count without resetting it. On each step the charge comes first, then the
 * rotor eases towards the speed that wanted_spin picks from the same state; glow and rotor gusts
 * follow the rotor's actual speed. A separate timer starts the gale, which draw_end paints across
 * the view.
 */
#include "map/extras/wind_machine.h"

#include <algorithm>

#include "core/art/fonts.h"
#include "core/sounds.h"
#include "map/extras/pace.h"
#include "map/extras/raids.h"
#include "map/extras/sprites.h"
#include "platform/fields.h"
#include "towns/island.h"
#include "towns/sprites.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

constexpr int kFull = 100;  // percent

// Degrees a frame.
constexpr double kRestingSpin = 0.2;
constexpr double kFirstSpin = 1.5;
constexpr double kChargedSpin = 9;
constexpr double kGaleSpin = 23;
/// The share of the difference by which the rotor nears its wanted speed in a frame.
constexpr double kRotorResponse = 0.04;

constexpr Point kGaugeOffset{0, 32};
constexpr Point kTankOffset{0, -30};
constexpr Colour kWindBlue = rgb(0x6fe3ff);

constexpr int kRotorGusts = 3;
constexpr int kGaleGusts = 42;
constexpr double kGaleOnsetFrames = 45;

constexpr Cue kChargedCue{sound_increasedefenceicon, 70, 0.5};
constexpr Cue kGaleCue{sound_magnet, 90, 0.6};

/// Spreads a row of gusts evenly between 0 and 1, without a visible order.
double scattered(int gust, double stride) { return std::fmod(gust * stride, 1); }

void draw_rotor_gusts(Canvas& canvas, Point hub, int frame, double strength) {
  for (int gust = 0; gust < kRotorGusts; ++gust) {
    // A gust's cycle lasts 50 frames, and the three are a third of it apart. Each drifts from 35
    // to 110 pixels right of the hub, and arc makes it invisible at both ends, which hides the
    // jump back.
    const double age = std::fmod(frame / 50.0 + 1.0 * gust / kRotorGusts, 1);
    canvas.sprite(spr_windgust, gust % 2, hub + Point{35 + 75 * age, 30.0 * (gust - 1)},
                  {.xscale = 0.7, .yscale = 0.7, .alpha = strength * arc(age)});
  }
}

void draw_gale(Canvas& canvas, int frames) {
  const double run = kViewSize.width + 2 * spr_windgust.size.width;
  for (int gust = 0; gust < kGaleGusts; ++gust) {
    const double nearness = 0.7 + 0.8 * scattered(gust, 0.381);
    // The path reaches one sprite width beyond the view on either side, so that gusts wrap out of
    // sight. Nearness, from 0.7 to 1.5, sets size and speed together: roughly 12 to 25 pixels a
    // frame.
    const double along = std::fmod(run * scattered(gust, 0.755) + 17 * nearness * frames, run);
    const double height = kViewSize.height * gust / kGaleGusts + 14 * std::sin(along / 110 + gust);
    const bool leaf = gust % spr_windgust.frames == spr_windgust.frames - 1;
    canvas.sprite(spr_windgust, gust, canvas.in_view({along - spr_windgust.size.width, height}),
                  {.xscale = nearness,
                   .yscale = nearness,
                   .angle = leaf ? along : 0,
                   .alpha = std::min(frames / kGaleOnsetFrames, 0.85)});
  }
}

}  // namespace

WindMachine::WindMachine() {
  sprite = &spr_map_specialbuilding;
  image_speed = 0;
  linkedtotown = kTerritory;
}

void WindMachine::create(Game&) { depth = -y; }

void WindMachine::timer(Game& game, int which) {
  // A second signal must not restart the gale, whose age is counted from gale_since_.
  if (which != kSpinUp || gale_since_) return;
  gale_since_ = game.room.frame();
  play(game, kGaleCue);
}

void WindMachine::step(Game& game) {
  if (charging(game)) charge(game);
  // At 4% of the gap a frame, half of it is gone after about 17 frames.
  spin_ += (wanted_spin(game) - spin_) * kRotorResponse;
  rotor_angle_ = normalised(rotor_angle_ - spin_);
}

Clan WindMachine::holder(const Game& game) const {
  const Town* town = town_of(game, linkedtotown);
  return town ? town->owner : Clan::kGrey;
}

bool WindMachine::charging(const Game& game) const {
  return !completebuilding && time_passes(game) && holder(game) == Clan::kGreen;
}

void WindMachine::charge(Game& game) {
  // The count must rise by exactly one a frame, because launch_raids tests for equality: the 5%
  // raid is due at 1350 and would be lost if that value were skipped.
  leveltimer = std::clamp(leveltimer + 1, 0, kChargeFrames);
  // Whole division, so one percent takes 270 frames. At 13,500 the result is 50, which shows tank
  // frame 5; the last frame, 10, needs the full 100.
  percentagecomplete = leveltimer * kFull / kChargeFrames;
  image_index = percentagecomplete * (sprite->frames - 1) / kFull;
  launch_raids(game, leveltimer);
  if (percentagecomplete < kFull) return;
  // This makes charging false from now on, so the cue and the objective check are not repeated.
  completebuilding = true;
  play(game, kChargedCue);
  arm_objective_check(game);
}

double WindMachine::wanted_spin(const Game& game) const {
  if (gale_since_) return kGaleSpin;
  // Tested before charging, which is false for a completed machine and would drop the rotor to its
  // resting speed. Halfway through the charge the wanted speed is 5.25.
  if (completebuilding) return kChargedSpin;
  if (!charging(game)) return kRestingSpin;
  return std::lerp(kFirstSpin, kChargedSpin, 1.0 * percentagecomplete / kFull);
}

void WindMachine::draw(const Game& game, Canvas& canvas) const {
  if (selected) canvas.sprite(spr_buildingselected, 0, position(), {.xscale = 1.25});
  canvas.sprite(*sprite, image_index, position(), {.palette = palette_of(holder(game))});
  // Reaches 1 at the charged speed of 9, so the gale's 23 makes the glow no stronger.
  const double strength = std::min(spin_ / kChargedSpin, 1.0);
  canvas.sprite(spr_glow, 0, position() + kTankOffset,
                {.tint = kWindBlue, .alpha = strength * (0.4 + 0.15 * sway(game, 40))});

  const Point hub = position() + kRotorHub;
  // Fainter blades trail behind, so that a fast rotor blurs and does not seem to turn backward.
  canvas.sprite(spr_windrotor, 0, hub, {.angle = rotor_angle_ + spin_, .alpha = spin_ / 60});
  canvas.sprite(spr_windrotor, 0, hub, {.angle = rotor_angle_});
  draw_rotor_gusts(canvas, hub, game.room.frame(), std::min(2 * strength, 1.0));
  draw_gauge(game, canvas);
}

void WindMachine::draw_gauge(const Game& game, Canvas& canvas) const {
  const Point at = position() + kGaugeOffset;
  const Box window = kGaugeWindow.moved(at);
  const int percent = completebuilding ? kFull : percentagecomplete;
  Box charged = window;
  charged.right = window.left + window.width() * percent / kFull;
  const bool held = holder(game) == Clan::kGreen;

  canvas.fill(window, kInk);
  // Painted between the dark ground and the gauge's picture, through whose window it shows. Red
  // means that another clan or nobody holds the town; a mere pause leaves it blue.
  canvas.fill(charged, completebuilding ? kGold : held ? kWindBlue : kLossRed);
  canvas.sprite(spr_windgauge, 0, at);
  canvas.text(captionfont, std::to_string(percent) + "%", window.centre());
}

void WindMachine::draw_end(const Game& game, Canvas& canvas) const {
  if (gale_since_) draw_gale(canvas, game.room.frame() - *gale_since_);
}

// The rotor's speed and angle are not added here; step works the speed up again from the state of
// the charge.
void WindMachine::describe(Fields& fields) {
  PlotObject::describe(fields);
  fields.add("leveltimer", leveltimer);
  fields.add("percentagecomplete", percentagecomplete, 0, kFull);
  fields.add("completebuilding", completebuilding);
}

}  // namespace oozeholm
