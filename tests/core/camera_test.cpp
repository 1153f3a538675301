/*
 * Feeds presses, moves and releases to a test game and checks where DragScroll leaves the room's
 * view.
 */
#include "core/camera.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace oozeholm {
namespace {

class DragScrollTest : public testing::Test {
 protected:
  DragScrollTest() {
    game.room.size = {3000, 1000};
    game.room.set_view({1000, 100});
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      game.step();
      scroll.step(game);
    }
  }

  TempDir files;
  TestGame game{files, empty_room};
  DragScroll scroll;
};

TEST_F(DragScrollTest, AFlickCoastsOnAndStopsAtTheEdge) {
  game.pointer.report_press({500, 300});
  step();
  game.pointer.report_move({540, 360});
  step();
  // The view moves against the pointer: 40 right and 60 down take it from (1000, 100) to (960,
  // 40).
  EXPECT_EQ(game.room.view(), (Point{960, 40}));
  game.pointer.report_release();
  step(40);
  EXPECT_EQ(game.room.view(), (Point{960 - 210, 0}));
}

TEST_F(DragScrollTest, AMissedReleaseDoesNotMakeTheNextPressJump) {
  game.pointer.report_press({100, 90});
  step();
  game.pointer.report_release();
  // Stepping the game alone keeps the scroller from seeing the release; the next press lies 800
  // further right.
  game.step();
  game.pointer.report_press({900, 600});
  step(2);
  EXPECT_EQ(game.room.view(), (Point{1000, 100}));
}

}  // namespace
}  // namespace oozeholm
