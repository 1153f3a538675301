// A player for tests and for tuning. It may read the game's state, but acts only through its hands.
#pragma once

#include "map/endings/outcome.h"
#include "platform/screen.h"
#include "support/player/hands.h"

namespace oozeholm {

inline constexpr int kFramesPerMinute = 60 * kFramesPerSecond;

/// How one stay on an island went.
struct Stay {
  Outcome outcome = Outcome::kOpen;
  int frames = 0;  ///< With battles, and with the pauses in which orders were given.
  int battles = 0;
  int defences = 0;  ///< The battles in which the player was attacked.
};

class Player {
 public:
  /// The map runs by itself for so many frames between two rounds of orders.
  explicit Player(TestGame& game, int frames_between_rounds = 5 * kFramesPerSecond)
      : hands_(game), game_(game), frames_between_rounds_(frames_between_rounds) {}

  Hands& hands() { return hands_; }

  // From the title screen or the level select, until the king has spoken and play has begun. They
  // throw if the island does not open.
  void start_level(int level);
  void start_conquest(int size, int rivals);
  /// Only from the title screen.
  void continue_campaign();
  void continue_conquest();

  /// Plays until the island's banner shows, and then goes to the level select; or until the time is
  /// up, and then stays on the map.
  Stay play(int most_frames = 60 * kFramesPerMinute);
  /// From the map to the level select.
  void leave_island();

  /// Whether it puts off a victory while the island has other stars to give.
  bool wants_stars = true;

 private:
  void open_level_select();
  void arrive();
  void take_turn(Stay& stay);
  void meet_enemy(Stay& stay);
  void follow_tutor();
  void give_orders();
  void await_level_select();

  Hands hands_;
  const Game& game_;
  int frames_between_rounds_;
};

}  // namespace oozeholm
