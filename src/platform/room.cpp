/*
 * Owns a room's instances and runs them through the phases of a frame. `adopt` enters each
 * instance in the lists of the phases it handles, and `run_frame` goes through those lists in a
 * fixed order. `destroy` only marks an instance, so that pointers to it stay valid in the middle
 * of a phase; `tidy_up` frees the marked ones later, at the end of a frame. `draw` merges the
 * instances with the tile layers by depth.
 */
#include "platform/room.h"

#include <algorithm>
#include <utility>

#include "platform/canvas.h"

namespace oozeholm {
namespace {

/// Freeing visits every instance of the room, so the destroyed are freed in batches.
constexpr int kDestroyedPerSweep = 64;

// The greatest depth comes first. The sort is stable, so instances of equal depth keep the order
// of the list.
std::vector<const Instance*> back_to_front(const auto& instances) {
  std::vector<const Instance*> shown;
  for (const auto& instance : instances) {
    if (instance->active() && instance->visible) shown.push_back(&*instance);
  }
  std::ranges::stable_sort(shown, std::greater<>(), &Instance::depth);
  return shown;
}

void draw_layer(const TileLayers::Layer& layer, Canvas& canvas) {
  if (!layer.visible) return;
  if (layer.mural) canvas.mural(layer.mural);
  for (const Tile& tile : layer.tiles) {
    canvas.tile(*tile.sprite, tile.frame, tile.corner, tile.palette);
  }
}

}  // namespace

void Room::start() {
  // Emptied before the loop, so placements added by a `create` cannot disturb it, and a second
  // start does not create anything twice.
  for (const Placement& placement : std::exchange(placements_, {})) {
    // The creation of an earlier instance may have destroyed this one.
    if (placement.instance->destroyed()) continue;
    placement.instance->create(*game_);
    if (placement.code) placement.code();
  }
}

void Room::adopt(std::unique_ptr<Instance> instance, Point at, const ClassTag& tag,
                 Handlers handlers) {
  // The lists can hold plain pointers because growth of `instances_` moves only the owning
  // pointers, not the instances.
  Instance* added = instances_.emplace_back(std::move(instance)).get();
  added->id_ = ++*last_id_;
  added->born_ = frame_;
  added->move_to(at);
  index_.add(*added, {&tag, added->group_});

  lively_.push_back(added);
  if (handlers.timer) timed_.push_back(added);
  if (handlers.step) stepping_.push_back(added);
  if (handlers.end_step) end_stepping_.push_back(added);
  if (handlers.pre_draw) pre_drawn_.push_back(added);
  if (handlers.draw_end) end_drawn_.push_back(added);
  if (handlers.post_draw) post_drawn_.push_back(added);
}

void Room::destroy(Instance& instance) {
  if (instance.destroyed_) return;
  // Marked before its handler runs, so a handler that destroys its own instance again returns at
  // the check above.
  instance.destroyed_ = true;
  instance.active_ = false;
  ++destroyed_count_;
  instance.destroy(*game_);
}

void Room::set_active(Instance& instance, bool active) {
  instance.active_ = active && !instance.destroyed_;
}

void Room::set_view(Point corner) {
  view_ = corner;
  for (Instance* instance : pinned_) instance->move_to(in_view(*instance->pinned_at_));
}

Point Room::view_within_room(Point corner) const {
  // In a room 1000 wide, a view 600 wide starts at 400 at most. In a room smaller than the view
  // the limit is negative, and the outer `max` gives 0.
  return {std::max(0.0, std::min(corner.x, size.width - kViewSize.width)),
          std::max(0.0, std::min(corner.y, size.height - kViewSize.height))};
}

void Room::pin(Instance& instance, Point offset) {
  // Pinning again replaces the offset without a second entry in the list.
  if (!instance.pinned_at_) pinned_.push_back(&instance);
  instance.pinned_at_ = offset;
  instance.move_to(in_view(offset));
}

template <class Action>
void Room::run_phase(const List& list, Action action) {
  // Goes by index because an action may adopt instances and so reallocate the list. The end is
  // fixed beforehand, so newcomers wait for a later phase.
  for (std::size_t i = 0, end = list.size(); i < end && !interrupted_; ++i) {
    Instance& instance = *list[i];
    if (instance.active_ && !instance.settled_) action(instance);
  }
}

void Room::run_frame() {
  ++frame_;
  interrupted_ = false;
  run_timers();
  run_phase(stepping_, [this](Instance& instance) { instance.step(*game_); });
  run_phase(lively_, [this](Instance& instance) { move(instance); });
  run_phase(end_stepping_, [this](Instance& instance) { instance.end_step(*game_); });
  run_phase(lively_, [this](Instance& instance) { animate(instance); });
  // An interruption skips the remaining phases but not these actions or the tidying. Actions
  // queued by one of them run in the next frame.
  for (const auto& action : std::exchange(afterwards_, {})) action();
  tidy_up();
}

void Room::run_timers() {
  // Everything counts down before anything fires, so that a timer armed by another one loses no
  // frame, whichever instance it belongs to.
  run_phase(timed_, [](Instance& instance) {
    for (int& frames : instance.timers_) frames -= frames > 0;
  });
  run_phase(timed_, [this](Instance& instance) {
    for (int which = 0; which < Instance::kTimers; ++which) {
      // Tested again for each timer, as the one before may have deactivated the instance or
      // interrupted the frame.
      if (instance.frames_left(which) != 0 || !instance.active_ || interrupted_) continue;
      // Disarmed first, so that the handler can arm the same timer anew.
      instance.disarm(which);
      instance.timer(*game_, which);
    }
  });
}

void Room::move(Instance& instance) {
  if (instance.pull != Point{}) {
    const Point velocity = heading(instance.direction()) * instance.speed + instance.pull;
    instance.speed = distance({}, velocity);
    // A velocity of zero has no direction, so the instance keeps its old one.
    if (instance.speed > 0) instance.set_direction(direction_between({}, velocity));
  }
  if (instance.speed != 0) {
    instance.move_to(instance.position() + heading(instance.direction()) * instance.speed);
  }
}

void Room::animate(Instance& instance) {
  if (!instance.sprite || instance.image_speed == 0) return;
  const double frames = instance.sprite->frames;
  const double reached = instance.image_index + instance.image_speed;
  // Wraps both ways: with 4 frames, 4.5 becomes 0.5 and -0.3 becomes 3.7. It is stored before
  // `animation_end`, so that the handler can choose another frame.
  instance.image_index = reached - frames * std::floor(reached / frames);
  if (reached >= frames) instance.animation_end(*game_);
}

void Room::tidy_up() {
  for (List* list : {&timed_, &stepping_, &lively_, &end_stepping_}) {
    // Settled instances leave the phases for good but remain in `instances_`, and so are still
    // drawn.
    std::erase_if(*list, [](const Instance* each) { return each->destroyed_ || each->settled_; });
  }
  if (destroyed_count_ < kDestroyedPerSweep) return;
  const auto is_destroyed = [](const auto& each) { return each->destroyed(); };
  // The remaining lists and the index let go of the destroyed before `instances_` frees them;
  // otherwise they would hold dangling pointers.
  for (List* list : {&pre_drawn_, &end_drawn_, &post_drawn_, &pinned_}) {
    std::erase_if(*list, is_destroyed);
  }
  index_.forget_destroyed();
  std::erase_if(instances_, is_destroyed);
  destroyed_count_ = 0;
}

void Room::draw(Canvas& canvas) const {
  canvas.fill(view_box(), background);
  for (const Instance* each : back_to_front(pre_drawn_)) each->pre_draw(*game_, canvas);
  draw_instances_and_tiles(canvas);
  for (const Instance* each : back_to_front(end_drawn_)) each->draw_end(*game_, canvas);
  for (const Instance* each : back_to_front(post_drawn_)) each->post_draw(*game_, canvas);
}

void Room::draw_instances_and_tiles(Canvas& canvas) const {
  auto layer = tiles.layers().begin();
  const auto last_layer = tiles.layers().end();
  for (const Instance* each : back_to_front(instances_)) {
    // Relies on the layers running from the greatest depth to the least. A layer as deep as an
    // instance is drawn first and lies behind it. With layers at 100 and 0 and an instance at 50,
    // the layer at 0 is left to the loop at the end.
    for (; layer != last_layer && layer->first >= each->depth; ++layer) {
      draw_layer(layer->second, canvas);
    }
    each->draw(*game_, canvas);
  }
  for (; layer != last_layer; ++layer) draw_layer(layer->second, canvas);
}

}  // namespace oozeholm
