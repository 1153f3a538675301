/*
 * Walks a town's slime along its route, draws it and keeps track of which one is selected. A frame
 * of walking first advances the path, then sets sprite, animation, facing and depth from the new
 * position. Selection lives both in flags on the workers and in `allselected`, so a selected
 * worker that is destroyed or captured clears the marks in the whole room before it goes or
 * changes clan.
 */
#include "towns/workers/worker.h"

#include "core/game.h"
#include "platform/fields.h"
#include "towns/sprites.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

constexpr double kMotionSpeed = 0.2;  // sprite frames a frame
constexpr Box kBody{-11, -16, 11, 6};
constexpr double kFellowAlpha = 0.45;

constexpr EnumArray<Pile, const Sprite*> kWalks{
    {&spr_workerwalking, &spr_workerwithfood, &spr_workerwithwood, &spr_workerwithstone}};

}  // namespace

Worker::Worker(Town& home) : clan(home.owner), toreturnhome(home) {
  sprite = &spr_workerstanding;
  palette = palette_of(clan);
  mask = kBody;
  // `act` advances `image_index` by hand, so the sprite must not also run by itself.
  image_speed = 0;
}

void Worker::create(Game&) { depth = -y; }

void Worker::destroy(Game& game) {
  if (selected) end_selection(game);
}

bool Worker::walk() {
  const bool arrived = path.advance(*this, kWorkerSpeed);
  act(*kWalks[carrying], position() + heading(direction()));
  return arrived;
}

void Worker::act(const Sprite& motion, Point toward) {
  sprite = &motion;
  // At 0.2 a frame, 3.9 in a motion of 4 frames becomes 4.1 and wraps to 0.1.
  image_index = std::fmod(image_index + kMotionSpeed, motion.frames);
  // Straight up or down, the figure keeps the way it last faced.
  if (toward.x != x) image_xscale = toward.x < x ? -1 : 1;
  depth = -y;
}

void Worker::turn_back() {
  const std::vector<Point>& points = path.points();
  std::vector<Point> back{position()};
  // Copies the points before `next()`, last one first. With the route A, B, C and `next()` at 2,
  // the way back is here, B, A.
  back.insert(back.end(), points.rend() - static_cast<std::ptrdiff_t>(path.next()), points.rend());
  path = Path(std::move(back));
}

void Worker::end_selection(Game& game) {
  selected = false;
  game.globals.allselected = false;
  for (Worker& worker : game.room.all<Worker>()) worker.linkedzoneselected = false;
}

void Worker::change_clan(Game& game, Clan captor) {
  if (selected) end_selection(game);
  clan = captor;
  palette = palette_of(clan);
}

void Worker::draw(const Game&, Canvas& canvas) const {
  if (selected || linkedzoneselected) {
    canvas.sprite(spr_workerselected, 0, position(), {.alpha = selected ? 1 : kFellowAlpha});
  }
  draw_self(canvas);
}

void Worker::describe(Fields& fields) {
  fields.show("toreturnhome", toreturnhome);
  fields.add("selected", selected);
  fields.add("linkedzoneselected", linkedzoneselected);
}

void select_worker(Game& game, Worker& worker) {
  worker.selected = true;
  game.globals.allselected = true;
  for (Worker& other : game.room.all<Worker>()) {
    // Writes the mark on every worker, so marks from another town's selection are cleared as well.
    other.linkedzoneselected = other.toreturnhome.get() == worker.toreturnhome.get();
  }
}

void deselect_workers(Game& game) {
  for (Worker& worker : game.room.all<Worker>()) {
    if (worker.selected) worker.end_selection(game);
  }
}

}  // namespace oozeholm
