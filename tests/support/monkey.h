// A player without a plan: it taps and drags at random, and objects when the game misbehaves.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "map/endings/outcome.h"
#include "support/test_game.h"

namespace oozeholm {

/// All that it does follows from its seed. Every fault that it notices is thrown.
class Monkey {
 public:
  Monkey(const TempDir& files, std::uint32_t seed);

  /// Ends the running game wherever it stands, and starts another on the same files.
  void relaunch();
  /// Taps its way from the title screen to a new island.
  void start_island(int level);
  /// Stops with the first move that ends after so many frames.
  void play(int frames);
  /// Plays as `play` does until it is back in the menus, for at most about so many frames. False
  /// if it is still out.
  bool play_to_menus(int most_frames);
  /// Plays sensibly until it is back in the menus, fighting out any battle on the way.
  void find_way_out();

  TestGame& game() { return *game_; }
  /// Both count across launches.
  int frames_run() const { return frames_run_; }
  const std::map<RoomId, int>& frames_by_room() const { return frames_by_room_; }
  /// How the islands that it has seen ended, counted as their banners show.
  int victories() const { return victories_; }
  int defeats() const { return defeats_; }

  /// Runs after every frame, for a test to look on.
  std::function<void()> watch;

 private:
  struct Song {
    std::string_view name;
    bool paused = false;
  };

  // The moves.
  void tap_anywhere();
  void drum();
  void drag();
  void tap_control();
  void tap_thing();
  void work_in_town();
  void send_army();
  void go_on();
  void idle();

  void tap(Point in_view);
  void tap_kind_among(const std::vector<const Instance*>& choices);
  void tap_first_of(std::initializer_list<std::string_view> types);
  void visit(const Instance& thing);
  void drag_view_to(Point point);
  Point anywhere();
  Point somewhere_on(const Instance& thing);

  void wait(int frames);
  void listen();
  void note_ending();

  const TempDir& files_;
  Random random_;
  std::optional<TestGame> game_;
  std::map<Voice, Song> songs_;
  int frames_run_ = 0;
  std::map<RoomId, int> frames_by_room_;
  Outcome ending_ = Outcome::kOpen;
  int victories_ = 0;
  int defeats_ = 0;
};

}  // namespace oozeholm
