/*
 * Draws the moving scenery of sea, craters and pasture. Each draw method turns the room's frame
 * number into a share of a period, and that share into place, size and opacity, so no animation
 * state is stored. Spawners are invisible and only create the instances that are seen. SeaLife,
 * SmokePuff and Figure shift the clock by their position, whereas Surf runs on the plain room
 * frame.
 */
#include "ground/scenery.h"

#include <numbers>

#include "core/game.h"
#include "ground/layers.h"
#include "ground/sprites.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

// Frames from one round to the next.
constexpr int kSurfPeriod = 130;
constexpr int kSeaLifePeriod = 170;
constexpr int kSmokePeriod = 90;
constexpr int kGrazingPeriod = 200;

constexpr int kPuffs = 4;
// The order is that of the frames in spr_sealife.
enum SeaLifeFrame { kCrest, kBubble, kRing, kFish };

/// A clock that runs for one instance alone, so that no two move in step.
int own_frame(const Game& game, const Instance& instance) {
  // Keeps the lead well within an int. An instance at 10, 20 runs 370 + 2020 = 2390 frames ahead.
  constexpr double kLongestLead = 1'000'000;
  const double lead = std::fmod(std::abs(instance.x * 37 + instance.y * 101), kLongestLead);
  return game.room.frame() + static_cast<int>(lead);
}

// From 0 up to but not including 1, for frames that aren't negative.
double share_of(int frame, int period) { return 1.0 * (frame % period) / period; }

/// Rises from 0 to 1 and falls back as `share` goes from 0 to 1; 0 outside.
double swell(double share) {
  return share > 0 && share < 1 ? std::sin(share * std::numbers::pi) : 0;
}

// Ages outside 0 to 1 draw nothing, so callers can delay or shorten a ring just by scaling the
// age.
void draw_ring(Canvas& canvas, Point at, double age) {
  if (age <= 0 || age >= 1) return;
  const double size = 0.62 + age * 0.6;
  canvas.sprite(spr_sealife, kRing, at, {.xscale = size, .yscale = size, .alpha = 1 - age});
}

void draw_leap(Canvas& canvas, Point at, double age) {
  const Point half_leap{18, 0};
  // The flight fills the first sixth of the round, about 28 of 170 frames. The second ring starts
  // as the fish lands, when flight reaches 1.
  const double flight = age * 6;
  draw_ring(canvas, at - half_leap, age * 4);
  draw_ring(canvas, at + half_leap, (flight - 1) / 1.5);
  if (flight >= 1) return;
  canvas.sprite(spr_sealife, kFish,
                at + half_leap * (2 * flight - 1) - Point{0, 20 * swell(flight)},
                {.angle = 60 - 120 * flight, .alpha = 3 * swell(flight)});
}

}  // namespace

// Keeps a view and not a copy, so the name's text must outlive the instance. Those from
// road_pieces are literals.
RoadPiece::RoadPiece(std::string_view name) : name_(name) {
  visible = false;
  settle();
}

Surf::Surf(std::vector<std::shared_ptr<const Mural>> lines) : lines_(std::move(lines)) {
  depth = kSeaLifeDepth;
  settle();
}

void Surf::draw(const Game& game, Canvas& canvas) const {
  const auto lines = static_cast<double>(lines_.size());
  double reached = share_of(game.room.frame(), kSurfPeriod) * lines;
  for (const auto& line : lines_) {
    // Each line trails the one before by one step and shows for two steps of the cycle. With three
    // lines at frame 65, `reached` is 1.5: the first two lines have shares of 0.75 and 0.25 and
    // show equally, and the third has 1.25 and is hidden. Adding `lines` keeps the remainder from
    // going negative.
    canvas.mural(line, swell(std::fmod(reached + lines, lines) / 2));
    --reached;
  }
}

SeaLife::SeaLife() {
  depth = kSeaLifeDepth;
  settle();
}

void SeaLife::draw(const Game& game, Canvas& canvas) const {
  const int frame = own_frame(game, *this);
  const int round = frame / kSeaLifePeriod;
  const double age = share_of(frame, kSeaLifePeriod);
  // Moves each round's show by up to 8 pixels across and 9 down or up, so that it doesn't recur on
  // one spot.
  const Point at = position() + Point{round * 7 % 17 - 8.0, round * 5 % 19 - 9.0};
  // The leap is tested first and so wins in rounds that both 23 and 5 divide, such as 115.
  if (round % 23 == 0) {
    draw_leap(canvas, at, age);
  } else if (round % 5 == 0) {
    canvas.sprite(spr_sealife, kBubble, at - Point{0, 8 * age}, {.alpha = age < 0.5 ? age * 3 : 0});
    // The ring spreads from age 0.5 to 0.75, just after the bubble has vanished.
    draw_ring(canvas, at, age * 4 - 2);
  } else {
    canvas.sprite(spr_sealife, kCrest, at + Point{14 * age - 7, -3 * swell(age)},
                  {.alpha = swell(age)});
  }
}

void BubbleSpawner::create(Game& game) {
  visible = false;
  settle();
  game.room.create<SeaLife>(position());
}

// Puffs of one crater share its position and thus their clock; only this lead sets them apart.
SmokePuff::SmokePuff(int frames_ahead) : frames_ahead_(frames_ahead) {
  depth = kTreeDepth - 1;
  settle();
}

void SmokePuff::draw(const Game& game, Canvas& canvas) const {
  const double age = share_of(own_frame(game, *this) + frames_ahead_, kSmokePeriod);
  const double size = 0.35 + 0.75 * age;
  // The root brings full opacity forward to age 0.25, so a puff appears fast and fades slowly.
  canvas.sprite(spr_volcanosmoke, 0, position() + Point{16 * age * age, 6 - 40 * age},
                {.xscale = size, .yscale = size, .alpha = swell(std::sqrt(age))});
}

void VolcanoSmoke::create(Game& game) {
  visible = false;
  settle();
  for (int puff = 0; puff < kPuffs; ++puff) {
    // Spaces the puffs over the period: 0, 22, 45 and 67 frames ahead.
    game.room.create<SmokePuff>(position(), puff * kSmokePeriod / kPuffs);
  }
}

void Figure::create(Game&) {
  sprite = &spr_figure;
  depth = -y;
  settle();
}

void Figure::draw(const Game& game, Canvas& canvas) const {
  const int frame = own_frame(game, *this);
  // Looks up for 60 of every 200 frames, then switches between the two grazing frames every 8.
  const bool looks_up = share_of(frame, kGrazingPeriod) < 0.3;
  canvas.sprite(spr_figure, looks_up ? 0 : 1 + frame / 8 % 2, position(),
                {.xscale = lookingleft ? -1.0 : 1.0});
}

void Figure::describe(Fields& fields) { fields.add("lookingleft", lookingleft); }

}  // namespace oozeholm
