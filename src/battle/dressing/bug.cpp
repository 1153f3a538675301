/*
 * Moves the beetle of the battlefield. Before the fight a timer gives it a new goal and speed at
 * random intervals, and blocks at the edge of its range turn it back. A poke or the end of the
 * preparation makes it flee to the nearest end point, and touching an end point removes it.
 * Fleeing is never undone.
 */
#include "battle/dressing/bug.h"

#include "core/game.h"
#include "core/sounds.h"
#include "platform/fields.h"
#include "platform/motion.h"

namespace oozeholm {
namespace {

constexpr Sprite crawling(std::string_view name, int first_frame) {
  return {
      .name = name, .art = "spr_bug", .size = {48, 48}, .frames = 2, .first_frame = first_frame};
}
// In the order right, up, left, down, by which a Facing picks its entry; each way has two frames
// of the shared art.
constexpr PerFacing<Sprite> kSprites{{crawling("spr_bugR", 0), crawling("spr_bugU", 2),
                                      crawling("spr_bugL", 4), crawling("spr_bugD", 6)}};

constexpr Cue kScuttle{sound_bugcrawling, 95, 0.2};

constexpr double kLegSpeed = 0.5;  ///< Sprite frames a frame.
// Pixels a frame.
constexpr double kWanderSpeed = 4;
constexpr double kFleeSpeed = 10;

constexpr int kShortestWhimFrames = 30;
constexpr int kLongestWhimFrames = 120;
constexpr double kWanderReach = 350;
// Diagonals are not shortened to length 1, so a diagonal goal lies about 495 pixels away and a
// straight one 350.
constexpr std::array<Point, 8> kWays{
    {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

}  // namespace

void Bug::create(Game& game) {
  sprite = &kSprites[Facing::kRight];
  image_speed = kLegSpeed;
  await_whim(game);
}

void Bug::await_whim(Game& game) {
  arm(kNewWhim, game.show_random.between(kShortestWhimFrames, kLongestWhimFrames));
}

void Bug::timer(Game& game, int which) {
  if (which != kNewWhim) return;
  // Arms the next whim before choosing this one, so the whims keep coming.
  await_whim(game);
  goal_ = position() + game.show_random.pick(kWays) * kWanderReach;
  // With speed 0 the bug rests until a later whim or a block sets it moving.
  bugspeed_ = game.show_random.chance(2, 5) ? kWanderSpeed : 0;
}

void Bug::step(Game& game) {
  // Taken before any movement, so that draw can tell whether the bug moved in this frame.
  last_position_ = position();
  depth = -y;
  sprite = &kSprites[facing_of(direction())];
  if (game.room.all<BugEndPoint>().touching(*this)) return game.room.destroy(*this);

  if (!preparing(game)) fleeing_ = true;
  if (!fleeing_) wander(game);
  if (game.pressed_on(*this)) {
    fleeing_ = true;
    play(game, kScuttle);
  }
  if (fleeing_) {
    // Needs at least one end point in the room, as the nearest is used without a check.
    crawl(game, game.room.all<BugEndPoint>().nearest(position())->position(), kFleeSpeed);
  }
}

void Bug::wander(Game& game) {
  for (const Facing way : {Facing::kUp, Facing::kDown, Facing::kLeft, Facing::kRight}) {
    if (!game.room.all<BugBlock>(way).touching(*this)) continue;
    // The facing's index times 90 gives the angle, so a block heading up, index 1, sends the bug
    // off at 90 degrees. This replaces the goal and speed of the current whim, even a resting one.
    goal_ = position() + heading(90 * static_cast<int>(way)) * kWanderReach;
    bugspeed_ = kWanderSpeed;
    return crawl(game, goal_, bugspeed_);
  }
  if (x != goal_.x && y != goal_.y) crawl(game, goal_, bugspeed_);
}

void Bug::crawl(const Game& game, Point toward, double length) {
  step_around(*this, toward, length, game.room.all<Combatant>());
}

// Whole pixels let draw compare positions exactly.
void Bug::end_step(Game&) { move_to({std::floor(x), std::floor(y)}); }

void Bug::draw(const Game&, Canvas& canvas) const {
  // Shows the first frame while the bug stands still, so its legs stop.
  canvas.sprite(*sprite, position() == last_position_ ? 0 : image_index, position());
}

void Bug::describe(Fields& fields) {
  fields.add("buttonpress", fleeing_);
  fields.add("bugspeed", bugspeed_);
  fields.add("movingx", goal_.x);
  fields.add("movingy", goal_.y);
}

std::string BugBlock::type_name() const {
  // A block that heads right is named obj_bugblockR, which is the form the type name table
  // expects.
  return std::string("obj_bugblock") + kFacingLetters[heading_];
}

}  // namespace oozeholm
