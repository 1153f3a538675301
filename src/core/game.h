// One running game: everything it owns, and the passage from room to room.
#pragma once

#include <map>

#include "core/globals.h"
#include "core/notices.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/pointer.h"
#include "platform/random.h"
#include "platform/room.h"
#include "platform/storage.h"

namespace oozeholm {

enum class WebPage { kTwitter, kFacebook, kPrivacyPolicy, kCount };

/// What the game needs from the program that runs it.
struct Host {
  std::string data_dir;
  std::function<std::uint32_t()> clock;
  std::function<void(WebPage)> open_page = [](WebPage) {};
};

class Game {
 public:
  /// Places the instances of `room_id()` in the empty `room`, starts it and runs its start code.
  using RoomBuilder = std::function<void(Game&)>;

  /// Comes up on the title screen, with no frame run yet.
  Game(Host host, RoomBuilder build_room);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void run_frame();
  DrawList draw() const;
  /// Frames run since launch.
  int frame() const { return frame_; }

  RoomId room_id() const { return room_id_; }
  /// Changes room when the running handler returns; the rest of the frame is dropped. A persistent
  /// room resumes where it stood.
  void go_to(RoomId next);
  /// Builds the room anew, at once. Only between frames.
  void enter_afresh(RoomId next);
  /// Forgets the persistent rooms that are waiting.
  void discard_waiting_rooms() { waiting_.clear(); }

  /// The room point at which the pointer went down, or came up, in this frame.
  std::optional<Point> press() const;
  std::optional<Point> release() const;
  /// Whether that happened strictly inside the control's box. A control reacts from the frame
  /// after its creation, so the tap that makes it never reaches it.
  bool pressed_on(const Instance& control) const { return hits(press(), control); }
  bool released_on(const Instance& control) const { return hits(release(), control); }

  void seed_from_clock() { random.reseed(host_.clock()); }
  void open_page(WebPage page) const { host_.open_page(page); }

  Globals globals;
  Room room;
  Pointer pointer;
  Audio audio;
  Storage storage;
  /// What the player is still to be told of the files, from one room to the next.
  Notices notices;
  Random random;
  /// For what is only seen or heard, so that it cannot change the course of play.
  Random show_random;

 private:
  void change_room(RoomId next, bool afresh);
  bool hits(std::optional<Point> point, const Instance& control) const;

  Host host_;
  RoomBuilder build_room_;
  InstanceId last_id_ = 0;
  int frame_ = 0;
  RoomId room_id_ = RoomId::rm_mainmenu;
  std::optional<RoomId> next_room_;
  std::map<RoomId, Room> waiting_;
};

}  // namespace oozeholm
