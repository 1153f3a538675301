// The real game, with the conveniences that a test needs to play it and to look at it.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "support/temp_dir.h"

namespace oozeholm {

/// Comes first among the bases, since the game reads its clock while it is being built.
struct ClockSetting {
  /// Whether the clock moves on with the frames, by a frame's milliseconds, as a wall clock does.
  /// Otherwise every seeding from it gives the same numbers.
  bool clock_runs = false;
};

class TestGame : public ClockSetting, public Game {
 public:
  /// Launches on the files of a folder, which must outlive the game.
  explicit TestGame(const TempDir& files, std::uint32_t clock = 1);
  /// The same with rooms of the test's own making.
  TestGame(const TempDir& files, RoomBuilder builder, std::uint32_t clock = 1);

  void step(int frames = 1);
  /// False when the condition still does not hold after `limit` frames.
  bool step_until(const std::function<bool()>& condition, int limit);

  /// In view coordinates. A tap takes two frames: the press, then the release.
  void tap(Point at);
  void tap(const Instance& target) { tap(target.box().centre() - room.view()); }
  /// Ends with the finger at rest, so that the view does not coast.
  void drag(Point from, Point to);

  /// The texts of the present frame.
  std::vector<std::string> texts() const;
  /// The names of the sprites of the present frame.
  std::vector<std::string> sprites() const;
  /// In view coordinates, where the present frame puts each picture of a sprite, as scaled and
  /// turned.
  std::vector<Box> drawn(std::string_view sprite) const;
  /// The sounds started since the last call.
  std::vector<std::string> sounds();

  /// Throws when the present frame needs a picture that is missing or broken, or holds an instance
  /// that the table of type names does not know.
  void check_scene() const;

  std::vector<WebPage> opened_pages;

 private:
  void collect_sounds();

  std::vector<std::string> sounds_;
};

/// A `Game::RoomBuilder` for tests that stage their own instances.
void empty_room(Game& game);

}  // namespace oozeholm
