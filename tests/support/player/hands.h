// The test player's finger: the only part of it that touches the game, by taps and drags alone.
#pragma once

#include <optional>
#include <string_view>

#include "support/test_game.h"

namespace oozeholm {

class Army;
class Town;

/// What cannot be reached just now is false, and can be tried again later.
class Hands {
 public:
  explicit Hands(TestGame& game) : game_(game) {}

  const Game& game() const { return game_; }

  void wait(int frames) { game_.step(frames); }
  /// False when the condition still does not hold after `limit` frames.
  bool wait_until(const std::function<bool()>& condition, int limit) {
    return game_.step_until(condition, limit);
  }

  /// In the room. The point must be on the screen.
  void tap(Point at);
  void tap(const Instance& target) { tap(target.box().centre()); }
  /// The button of this type, for as long as there is one.
  bool press(std::string_view type, int times = 1);
  /// Taps the king's pages away.
  void hear_out();
  /// Drags the view until the point is in its middle, or the room ends.
  void look_at(Point point);

  // ---- On an island ----
  void pause_map() { press("obj_map_pausebutton"); }
  void run_map() { press("obj_map_playbutton"); }
  /// Opens the buttons of a town, or of something on a plot.
  bool select(const Instance& thing);
  /// To the marker point or the army at the goal.
  bool march(const Army& army, Point goal);

 private:
  bool in_reach(Point point) const;
  bool bring_in_reach(Point point);
  bool select_army(const Army& army);
  bool let_go_of_army();

  TestGame& game_;
};

}  // namespace oozeholm
