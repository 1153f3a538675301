/*
 * Keeps one room current and drives it frame by frame. `run_frame` readies pointer and audio, runs
 * the room, and only then carries out a room change asked for by `go_to`. `change_room` shelves a
 * persistent room under its id and fetches or builds the next.
 */
#include "core/game.h"

#include "core/files.h"

#include <utility>

namespace oozeholm {

// Members are set up in the order of their declaration, so `storage` reads `host.data_dir` before
// `host` is moved into `host_`.
Game::Game(Host host, RoomBuilder build_room)
    : room(*this, last_id_),
      storage(host.data_dir),
      host_(std::move(host)),
      build_room_(std::move(build_room)) {
  // A Conquest save is of the land that its settings' seed makes.
  storage.keep_together(kConquestWorldFile, kConquestSettingsFile);
  enter_afresh(RoomId::rm_mainmenu);
  for (Instance& instance : room.all<Instance>()) instance.game_start(*this);
}

void Game::run_frame() {
  ++frame_;
  pointer.begin_frame();
  audio.advance_frame();
  room.run_frame();
  // The request is cleared before the change, so a `go_to` made while the next room is built
  // survives to the following frame.
  if (const auto next = std::exchange(next_room_, std::nullopt)) change_room(*next, false);
}

DrawList Game::draw() const {
  Canvas canvas(room.view());
  room.draw(canvas);
  return std::move(canvas).finish();
}

void Game::go_to(RoomId next) {
  next_room_ = next;
  room.interrupt_frame();
}

void Game::enter_afresh(RoomId next) { change_room(next, true); }

void Game::change_room(RoomId next, bool afresh) {
  notices.leave_room();
  // This comes before `room_id_` changes, or the room would be shelved under its successor's id.
  if (room.persistent) waiting_.insert_or_assign(room_id_, std::move(room));
  room_id_ = next;
  // `extract` removes the shelved room even when `afresh` is set, so an old copy cannot come back
  // later.
  if (auto waiting = waiting_.extract(next); waiting && !afresh) {
    room = std::move(waiting.mapped());
  } else {
    room = Room(*this, last_id_);
    build_room_(*this);
  }
}

std::optional<Point> Game::press() const {
  const auto at = pointer.pressed();
  return at ? std::optional(room.in_view(*at)) : std::nullopt;
}

std::optional<Point> Game::release() const {
  const auto at = pointer.released();
  return at ? std::optional(room.in_view(*at)) : std::nullopt;
}

bool Game::hits(std::optional<Point> point, const Instance& control) const {
  return point && !room.created_this_frame(control) && control.box().strictly_contains(*point);
}

}  // namespace oozeholm
