/*
 * Sends slimes across the title screen between two rows of spawn points. Each point wakes at
 * irregular intervals and now and then makes a walker where it stands, unless another is in the
 * way. The walker draws a kind and a destination in the opposite row, then steps around its
 * fellows until it arrives, leaves the view or runs out of time.
 */
#include "frontend/title/walker.h"

#include "core/art/slimes.h"
#include "core/game.h"
#include "platform/fields.h"
#include "platform/motion.h"

namespace oozeholm {
namespace {

// Indexed by `chooseslime`, so the big kind must stay at index 6, the value of `kBigWalker`.
constexpr UnitKind kWalkerKinds[] = {UnitKind::kSlime, UnitKind::kMedium,  UnitKind::kHeavy,
                                     UnitKind::kSpear, UnitKind::kSlinger, UnitKind::kArcher,
                                     UnitKind::kBig};
constexpr int kBigWalker = 6;

constexpr Box spr_slime_mask = Box::centred({}, {28, 28});
constexpr Box spr_bigslime_mask = Box::centred({}, {60, 34});

constexpr int kFramesBetweenAttempts = 180;
constexpr int kAttemptScatter = 100;  // frames
// The rows lie 800 apart, about 160 steps of 5, so this limit is for walkers that are held up.
constexpr int kLifetimeFrames = 500;
constexpr int kStartingFrames = 60;
constexpr double kStepLength = 5;
constexpr double kArrivalDistance = 20;
// Has to reach beyond the spawn rows, or walkers would be destroyed on their first step.
constexpr double kOffScreenMargin = 70;

}  // namespace

WalkerSpawn::WalkerSpawn(Row in_row, int number) : row(in_row), targetnumber(number) {
  mask = spr_slime_mask;
}

// The first attempt comes 1 to 101 frames after creation, which keeps the points from all waking
// together.
void WalkerSpawn::create(Game& game) { arm(kAttempt, 1 + game.random.up_to(kAttemptScatter)); }

void WalkerSpawn::timer(Game& game, int which) {
  if (which != kAttempt) return;
  const bool due = game.random.chance(1, 7);
  arm(kAttempt, kFramesBetweenAttempts + game.random.up_to(kAttemptScatter));
  // A blocked attempt is lost, not postponed: the next comes 180 to 280 frames later.
  if (due && !game.room.all<Walker>().touching(*this)) game.room.create<Walker>(position(), *this);
}

std::string WalkerSpawn::type_name() const {
  return row == kBottomRow ? "obj_main_menu_slimespawn1" : "obj_main_menu_slimespawn2";
}

void WalkerSpawn::describe(Fields& fields) { fields.add("targetnumber", targetnumber); }

Walker::Walker(const WalkerSpawn& start)
    : goaround(start.row == WalkerSpawn::kTopRow), targetnumber(start.targetnumber) {
  // 270 is down the screen and 90 is up.
  set_direction(goaround ? 270 : 90);
}

void Walker::create(Game& game) {
  lastypoint_ = y;
  arm(kLifetime, kLifetimeFrames);
  arm(kUnderWay, kStartingFrames);
  choose_kind(game);
  choose_destination(game);
  show_facing();
}

void Walker::timer(Game& game, int which) {
  if (which == kLifetime) game.room.destroy(*this);
  if (which == kUnderWay) {
    starting_ = false;
    movetimer_ = 0;
  }
}

void Walker::step(Game& game) {
  depth = -y;
  const Box view = game.room.view_box().grown(kOffScreenMargin);
  if (!movetotarget || y < view.top || y > view.bottom ||
      distance(position(), movetotarget->position()) <= kArrivalDistance) {
    return game.room.destroy(*this);
  }
  step_around(*this, movetotarget->position(), kStepLength, game.room.all<Walker>());
  if (!starting_) steady_course();
  // Stored only now, because `steady_course` compares the new y with the previous one.
  lastypoint_ = y;
  show_facing();
}

void Walker::describe(Fields& fields) {
  fields.add("chooseslime", chooseslime, 0, kBigWalker);
  fields.show("movetotarget", movetotarget);
  fields.add("goaround", goaround);
  fields.add("targetnumber", targetnumber);
  fields.add("starting", starting_);
  fields.add("movingtotarget", movingtotarget_);
  fields.add("movetimer", movetimer_);
  fields.add("lastypoint", lastypoint_);
}

void Walker::choose_kind(Game& game) {
  // A drawn 6 becomes 0 while another big walker is about, so there is one at most. This walker
  // still has kind 0 here and cannot count itself.
  const int drawn = game.random.up_to(kBigWalker);
  const auto is_big = [](const Walker& other) { return other.chooseslime == kBigWalker; };
  chooseslime = drawn == kBigWalker && game.room.all<Walker>().where(is_big).any() ? 0 : drawn;
  mask = chooseslime == kBigWalker ? spr_bigslime_mask : spr_slime_mask;
}

void Walker::choose_destination(Game& game) {
  constexpr int kLaneChanges[] = {-1, 1, 0};
  // Lanes run from 0 to 6. A walker from lane 0 that draws -1 finds no point, its handle stays
  // empty, and its first step destroys it.
  targetnumber += game.random.pick(kLaneChanges);
  const auto row = goaround ? WalkerSpawn::kBottomRow : WalkerSpawn::kTopRow;
  const auto is_destination = [&](const WalkerSpawn& point) {
    return point.row == row && point.targetnumber == targetnumber;
  };
  movetotarget = game.room.all<WalkerSpawn>().where(is_destination).first();
}

/// Every tenth step of good headway turns the walker straight up or down again.
void Walker::steady_course() {
  if (!movingtotarget_) set_direction(goaround ? 270 : 90);
  // A step covers 5, so more than 4 of it vertically means a course within about 37 degrees of
  // straight.
  if (std::abs(y - lastypoint_) > 4) {
    // The flag drops on the good step that finds the counter at 0, and the following step makes
    // the turn. The counter then runs on through 9 back to 0.
    movingtotarget_ = movetimer_ != 0;
    movetimer_ = (movetimer_ + 1) % 10;
  } else {
    // Poor headway restarts the count but leaves the flag, so a lowered flag keeps straightening
    // the course on every such step.
    movetimer_ = 0;
  }
}

void Walker::show_facing() {
  sprite = &slime_sprite(kWalkerKinds[chooseslime], SlimePose::kWalk, facing_of(direction()));
}

}  // namespace oozeholm
