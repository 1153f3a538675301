/*
 * Plays the opening speeches and the tutorial by taps and frame steps, and checks what they lock,
 * what they save and where their marks are drawn. The Advice tests tap speeches away on a staged
 * level. The Tutorial fixture enters the real island, where follow_arrow turns whatever the tutor
 * points at into the next tap, so a test can play on until a wanted state or the end banner comes.
 * Battles on the way are begun and then left to run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/begin.h"
#include "frontend/curtain.h"
#include "map/advice/speech_menu.h"
#include "map/advice/tutor.h"
#include "map/controller/start_of_play.h"
#include "map/endings/banner.h"
#include "map/menus/bar_button.h"
#include "map/menus/wide_button.h"
#include "support/staged_map.h"
#include "towns/orders.h"

namespace oozeholm {
namespace {

constexpr int kFramesBeforePlay = 91;

// Looks the panel up again after each tap, since one speech may follow another. It ends when no
// panel is left, with no bound on the taps.
void hear_out(TestGame& game) {
  while (const SpeechPanel* speech = game.room.first<SpeechPanel>()) game.tap(*speech);
}

TEST(Advice, PlayIsReleasedOnlyWhenTheOpeningEndsWithTheViewAtHome) {
  for (const int level : {1, 2, 3, 4, 5, 6, kConquestLevel}) {
    SCOPED_TRACE(level);
    TempDir files;
    StagedMap game(files, level);
    const Point home_view = game.room.view();
    game.step(kFramesBeforePlay);
    // While a speech is up, deselecting is blocked, the camera is locked and the rival town's turn
    // is not armed. Once the last one is gone, all of this must be reversed together.
    while (const SpeechMenu* speech = game.room.first<SpeechMenu>()) {
      EXPECT_TRUE(game.globals.dontdeselect && game.room.exists<CameraLock>());
      EXPECT_FALSE(game.neighbour().armed(Town::kTurn));
      game.step(5);
      game.tap(*speech);
    }
    EXPECT_GT(game.map().speechturn, 2);
    EXPECT_FALSE(game.globals.dontdeselect || game.room.exists<CameraLock>());
    EXPECT_TRUE(game.neighbour().armed(Town::kTurn));
    EXPECT_FALSE(game.home().selected) << "the last tap went to the panel";
    EXPECT_EQ(game.room.view(), home_view);
    // A second game on the same directory sees what was stored there, so this checks the saved
    // flag and not the one in memory.
    EXPECT_EQ(TestGame(files).globals.progress.level2tutorial, level != kHeadStartLevel);
  }
}

TEST(Advice, ConquestAdviceCanBeSilencedForGood) {
  TempDir files;
  StagedMap game(files);
  game.step(kFramesBeforePlay);
  game.check_scene();
  EXPECT_TRUE(conquest_advice_wanted(game));
  game.tap_named("obj_speechdontshowagain");
  EXPECT_FALSE(game.room.exists<SpeechMenu>() || game.room.exists<WideButton>());
  EXPECT_FALSE(game.globals.dontdeselect || conquest_advice_wanted(game));
}

/// The real tutorial island and real battles, played by tapping wherever the arrow points.
class Tutorial : public testing::Test {
 protected:
  Tutorial() {
    game.enter_afresh(RoomId::rm_islandtutorial);
    game.step(kFramesBeforePlay);
    hear_out(game);
  }

  // Begins the battle and gives no further orders. The battle is over when the room belongs to a
  // level again, since level_of gives nothing for a battle room.
  void fight() {
    game.step(kFramesBeforePlay + 1);
    hear_out(game);
    game.tap(*game.room.first<BeginButton>());
    ASSERT_TRUE(game.step_until([&] { return level_of(game.room_id()).has_value(); }, 9000));
  }

  // Makes one move. A battle room is fought out, a missing mark or a closing curtain means waiting
  // for the next call, and otherwise the arrow is obeyed.
  void follow_arrow() {
    game.step(50);
    if (!level_of(game.room_id())) return fight();
    const Tutor* tutor = game.room.first<Tutor>();
    if (!tutor || !tutor->prompt().mark || curtain_closing(game)) return;
    const Mark mark = *tutor->prompt().mark;
    // Marks are in room coordinates and taps in view coordinates, so the view is subtracted. A
    // mark out of sight cannot be tapped, so the tap goes to the tutor and the next call looks
    // again.
    in_sight(game, mark) ? game.tap(mark.at - game.room.view()) : game.tap(*tutor);
  }

  // The bound of 400 moves turns a tutor who goes in circles into a failed test. The star is
  // returned and not the banner, so an end without the star gives false.
  bool follow_to_the_end() {
    for (int turn = 0; turn < 400 && !game.room.exists<EndBanner>(); ++turn) follow_arrow();
    return game.globals.progress.star(kTutorialLevel, 1);
  }

  TempDir files;
  TestGame game{files};
};

TEST_F(Tutorial, FollowingTheArrowWinsTheStarAndOpensLevelTwo) {
  ASSERT_TRUE(follow_to_the_end());
  game.check_scene();
  EXPECT_FALSE(game.room.exists<Tutor>());
  game.tap(*game.room.first<WideButton>());
  game.step(kCurtainFrames);
  EXPECT_EQ(game.room_id(), RoomId::rm_mainmenulevels);
  EXPECT_EQ(TestGame(files).globals.progress.uptolevel, 2);
}

TEST_F(Tutorial, CopesWithAPlayerWhoDoesOtherThingsFirst) {
  // The stores go on a house and a wood camp, and the king's army is left selected.
  Town& home = *town_of(game, 1);
  ASSERT_TRUE(improve(game, home, TownWork::kHouse));
  const auto at_home = [](const PlotIcon& plot) { return plot.linkedtotown == 1; };
  ASSERT_TRUE(
      build(game, *game.room.all<PlotIcon>().where(at_home).first(), BuildingKind::kWoodCamp));
  game.tap(*game.room.all<Army>().where([](const Army& army) { return army.has_king(); }).first());

  EXPECT_TRUE(follow_to_the_end());
  EXPECT_EQ(home.predictedtownlevel, 2) << "the house was not asked for again";
}

TEST_F(Tutorial, TheRingAndTheArrowLeaveTheKingsLinesAndTheHintReadable) {
  const auto expect_clear = [&](std::string_view where) {
    std::vector<Box> lines;
    for (const char* line : {"spr_noticestrip", "spr_speechpanel", "spr_map_hint"}) {
      std::ranges::copy(game.drawn(line), std::back_inserter(lines));
    }
    for (const char* marker : {"spr_advicering", "spr_advicearrow"}) {
      for (const Box& drawn : game.drawn(marker)) {
        const auto crosses = [&](const Box& line) { return line.overlaps(drawn); };
        EXPECT_FALSE(std::ranges::any_of(lines, crosses)) << marker << " " << where;
      }
    }
  };
  const auto mark = [&] {
    const Tutor* tutor = game.room.first<Tutor>();
    return tutor ? tutor->prompt().mark : std::nullopt;
  };
  // The first thing on the island that the king points at, at every height in the view, with his
  // speech at the top and then without.
  const auto follow_until = [&](const auto& wanted) {
    for (int turn = 0; turn < 40 && !wanted(); ++turn) follow_arrow();
    return wanted();
  };
  ASSERT_TRUE(follow_until([&] { return mark() && !mark()->on_screen; }));
  for (const bool speech : {true, false}) {
    if (!speech) hear_out(game);
    game.step(60);
    // A view of thing minus (x, y) makes the thing appear at (x, y). For example, a thing at 900,
    // 500 shown at 400, 100 needs the view at 500, 400.
    const Point thing = mark()->at;
    for (double y = 0; y <= 700; y += 20) {
      for (const double x : {160.0, 400.0, 600.0, 900.0, 1060.0}) {
        game.room.set_view(thing - Point{x, y});
        for (int frame = 0; frame < 30; frame += 6) {
          game.step(6);
          expect_clear("at " + std::to_string(x) + ", " + std::to_string(y));
        }
      }
    }
  }
  // A button of the bottom bar, under the hint line.
  ASSERT_TRUE(follow_until(
      [&] { return mark() && mark()->on_screen && mark()->at.y - game.room.view().y > 560; }));
  for (int frame = 0; frame < 30; ++frame) {
    game.step();
    expect_clear("on the bar");
  }
}

TEST_F(Tutorial, TheMarksAtAButtonCoverNeitherItsCaptionNorTheButtonsBesideIt) {
  // The ring lies behind the button, whose caption it would cross as it grows.
  int rings_seen = 0;
  // A lower index is painted earlier and lies further back. The ring keeps its last index and the
  // button its first, so the comparison holds for each ring in the picture. A frame without a ring
  // passes.
  const auto expect_ring_behind = [&](const BarButton& marked) {
    const DrawList picture = game.draw();
    std::optional<std::size_t> ring;
    std::optional<std::size_t> button;
    for (std::size_t index = 0; index < picture.size(); ++index) {
      const auto* drawing = std::get_if<SpriteDrawing>(&picture[index]);
      if (!drawing) continue;
      if (drawing->sprite->name == "spr_advicering") ring = index;
      if (!button && drawing->sprite == marked.sprite) button = index;
    }
    ASSERT_TRUE(button) << marked.type_name();
    if (!ring) return;
    ++rings_seen;
    EXPECT_LT(*ring, *button) << marked.type_name();
  };
  // Recruiting points at the last button of a full bar, under the Buy button.
  int buttons_marked = 0;
  for (int turn = 0; turn < 400 && !game.room.exists<EndBanner>(); ++turn) {
    follow_arrow();
    const Tutor* tutor = game.room.first<Tutor>();
    if (!tutor || !tutor->prompt().mark || !tutor->prompt().mark->on_screen) continue;
    const Point marked = tutor->prompt().mark->at;
    if (!game.room.all<BarButton>().at(marked)) continue;
    ++buttons_marked;
    for (int frame = 0; frame < 30; frame += 6) {
      game.step(6);
      if (const BarButton* button = game.room.all<BarButton>().at(marked)) {
        expect_ring_behind(*button);
      }
      const Point view = game.room.view();
      for (const Box& arrow : game.drawn("spr_advicearrow")) {
        for (const BarButton& other : game.room.all<BarButton>()) {
          // The marked button may be touched by its own arrow. The others are moved from room to
          // view coordinates before they are compared with what was drawn.
          if (other.box().contains(marked)) continue;
          EXPECT_FALSE(other.box().moved(Point{-view.x, -view.y}).overlaps(arrow))
              << other.type_name() << " beside the one at " << marked.x - view.x << ", "
              << marked.y - view.y;
        }
      }
    }
  }
  // Without these counts the test would pass even if no mark ever reached the bar.
  EXPECT_GT(buttons_marked, 5);
  EXPECT_GT(rings_seen, 0);
}

}  // namespace
}  // namespace oozeholm
