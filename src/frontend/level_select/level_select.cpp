/*
 * Builds the level select as one wide room holding both pages, and turns a page by moving the
 * view. LevelSelect receives each release and passes it to a page arrow, or else to the start
 * buttons and choosers, whose Conquest choices it keeps. The home button and the toggles handle
 * their own presses. On creation it also adds up the stars, sets a timer to unlock levels and,
 * after an island, opens the curtain and writes the progress.
 */
#include "frontend/level_select/level_select.h"

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/camera.h"
#include "core/files.h"
#include "core/game.h"
#include "core/goals.h"
#include "core/levels.h"
#include "core/sounds.h"
#include "frontend/curtain.h"
#include "frontend/file_lines.h"
#include "frontend/level_select/conquest_setup.h"
#include "frontend/level_select/level_button.h"
#include "frontend/menu_button.h"
#include "frontend/menu_music.h"
#include "frontend/progress_file.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

constexpr Sprite spr_main_menu_chart{.name = "spr_main_menu_chart", .size = kViewSize, .frames = 2};
constexpr Sprite spr_main_menu_pagearrow{
    .name = "spr_main_menu_pagearrow", .size = {84, 84}, .frames = 2};
constexpr Sprite spr_main_menu_comingsoon{.name = "spr_main_menu_comingsoon", .size = {220, 150}};

constexpr Point kCampaignPage{9, 0};
constexpr Point kConquestPage{1256, 0};
constexpr int kChartDepth = 1000;
constexpr int kAllStars = stars_in_campaign();

// On their page.
constexpr PerLevel<Point> kLevelButtonsAt{
    {{260, 380}, {404, 268}, {548, 380}, {692, 268}, {836, 380}, {980, 268}}};
constexpr Point kHomeButtonAt{105, 115};
constexpr Point kTogglesAt{105, 185};
/// In the view, on either page: under the star tally and the Begin button, between the compass and
/// the uncharted island. A second line would stand over those two.
constexpr Point kFileLinesAt{600, 677};

class HomeButton final : public MenuButton {
 public:
  HomeButton() : MenuButton(spr_homebutton) {}
  std::string type_name() const override { return "obj_main_menu_homebutton"; }

 private:
  // Goes straight to the main menu, without closing a curtain.
  void pressed(Game& game) override {
    play(game, kMenuClick);
    game.go_to(RoomId::rm_mainmenu);
  }
};

/// An uncharted island at the end of the campaign's route.
class ComingSoon final : public Instance {
 public:
  ComingSoon() { sprite = &spr_main_menu_comingsoon; }
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game&, Canvas& canvas) const override { draw_self(canvas); }
  std::string type_name() const override { return "obj_main_menu_comingsoon"; }
};

/// The one strip that fits shows a failing progress save, or else what is still to be told of the
/// files, a line at a time, as the map does.
const std::string* notice_shown(const Game& game) {
  // While this is so, queued notices are not shown, and step() does not count them as seen either.
  if (game.storage.write_failure(kProgressFile)) return nullptr;
  return game.notices.first();
}

}  // namespace

class PageArrow final : public Instance {
 public:
  enum Page { kCampaign = 1, kConquest = 2 };

  explicit PageArrow(Page page) : showingcurrentlevels(page) {
    sprite = &spr_main_menu_pagearrow;
    image_index = page == kCampaign ? 0 : 1;
    settle();
  }

  void draw(const Game&, Canvas& canvas) const override {
    draw_self(canvas);
    // Names the page the arrow leads to, not the one it stands on.
    canvas.text(mainmenufontverysmall, showingcurrentlevels == kCampaign ? "Conquest" : "Campaign",
                {x, y + 56});
  }

  std::string type_name() const override { return "obj_main_menu_nextsetoflevels"; }
  void describe(Fields& fields) override {
    fields.show("showingcurrentlevels", showingcurrentlevels);
  }

  const Page showingcurrentlevels;  ///< The page it stands on.
};

void build_level_select(Game& game) {
  Room& room = game.room;
  // Wide enough for the view to stand at the Conquest page's left edge, x = 1256.
  room.size = {kConquestPage.x + kViewSize.width, kViewSize.height};
  room.set_view(kCampaignPage);
  room.tiles.add(kChartDepth, {&spr_main_menu_chart, 0, kCampaignPage});
  room.tiles.add(kChartDepth, {&spr_main_menu_chart, 1, kConquestPage});

  room.place<LevelSelect>({32, 35});
  for (int level = 1; level <= kLastLevel; ++level) {
    room.place<LevelButton>(kCampaignPage + kLevelButtonsAt[level], level);
  }
  room.place<ComingSoon>(kCampaignPage + Point{1040, 590});
  room.place<PageArrow>(kCampaignPage + Point{1124, 380}, PageArrow::kCampaign);
  room.place<PageArrow>(kConquestPage + Point{105, 380}, PageArrow::kConquest);
  place_conquest_setup(room, kConquestPage);
  room.start();
}

LevelSelect::LevelSelect() { depth = kMenuDepth; }

void LevelSelect::create(Game& game) {
  // Unlocking waits for a timer one frame later. Until then the level buttons keep the locked
  // state their constructor gave them.
  arm(kUnlockLevels, 1);
  game.room.create_in_view<HomeButton>(kHomeButtonAt);
  make_toggles(game, kTogglesAt);
  lock_camera(game);
  game.globals.currentlevel = 0;
  if (game.globals.returningtomenulevels) arrive_from_island(game);
  // Summed once on arrival, so the tally does not follow later changes to the progress.
  for (int level = 1; level <= kLastLevel; ++level) {
    totalstarscollected += game.globals.progress.stars_collected(level);
  }
}

void LevelSelect::arrive_from_island(Game& game) {
  start_menu_music(game);
  open_curtain(game);
  arm(kRemoveCurtain, kCurtainFrames);
  // Cleared so that the next visit, unless it comes from an island again, opens no curtain and
  // writes nothing.
  game.globals.returningtomenulevels = false;
  write_progress_file(game);
}

void LevelSelect::timer(Game& game, int which) {
  // Leaves opened without the delay destroy themselves at their 32nd step, so by frame 90 there
  // are normally none left.
  if (which == kRemoveCurtain) game.room.destroy_all<OpeningCurtain>();
  if (which == kUnlockLevels) {
    for (LevelButton& button : game.room.all<LevelButton>()) {
      // With uptolevel at 3, levels 1 to 3 open. This only ever unlocks; nothing here locks a
      // level again.
      if (button.level <= game.globals.progress.uptolevel) button.levellocked = false;
    }
  }
}

void LevelSelect::step(Game& game) {
  game.notices.collect(game.storage);
  // A notice's time runs only while it can be read: not behind a moving curtain, nor while a
  // failed save takes its strip.
  if (notice_shown(game) && !curtain_opening(game) && !curtain_closing(game)) {
    game.notices.seen_first(kNoticeFrames);
  }
  const auto release = game.release();
  // Once the curtain is closing, an island is already on its way, so further releases must not
  // arm, start or change anything.
  if (!release || curtain_closing(game)) return;
  if (const PageArrow* arrow = game.room.all<PageArrow>().at(*release)) {
    // A release on an arrow is used up even when the page may not turn yet. Buttons, by contrast,
    // already respond while the curtain opens.
    if (!curtain_opening(game)) turn_page(game, *arrow);
  } else {
    release_at(game, *release);
  }
}

void LevelSelect::turn_page(Game& game, const PageArrow& arrow) {
  play(game, kMenuClick);
  game.room.set_view(arrow.showingcurrentlevels == PageArrow::kCampaign ? kConquestPage
                                                                        : kCampaignPage);
  // Otherwise a button could stay armed on the page that is out of view, and start an island at a
  // single tap later. The Conquest choices are kept.
  for (StartButton& button : game.room.all<StartButton>()) button.set_armed(false);
}

// Any release outside a start button disarms it, including one on a chooser. Changing a Conquest
// choice therefore always takes Begin back to its first tap.
void LevelSelect::release_at(Game& game, Point point) {
  for (StartButton& button : game.room.all<StartButton>()) {
    if (button.box().contains(point)) {
      button.tap(game);
    } else {
      button.set_armed(false);
    }
  }
  if (auto* chooser = game.room.all<ClanChooser>().at(point)) {
    // Tapping the chosen one again returns 0, which makes conquest_ready() false and greys out
    // Begin.
    randomenemynumber = chooser->tap(game, game.room.all<ClanChooser>());
  }
  if (auto* chooser = game.room.all<SizeChooser>().at(point)) {
    randomworldsize = chooser->tap(game, game.room.all<SizeChooser>());
  }
}

void LevelSelect::draw(const Game& game, Canvas& canvas) const {
  // Offsets count from this instance's place at x = 32: 577 leads to 609 and 1824 to 1856, each
  // 600 right of its page's left edge.
  canvas.text(mainmenufont, "Campaign", position() + Point{577, 60});
  canvas.text(mainmenufont, "Conquest", position() + Point{1824, 60});
  canvas.sprite(spr_main_menu_collectedstar, 0, position() + Point{460, 540}, {2, 2});
  canvas.text(mainmenufont, std::to_string(totalstarscollected) + "/" + std::to_string(kAllStars),
              position() + Point{520, 540}, {Align::kStart});
  draw_conquest_headings(canvas, kConquestPage);
  // Arriving from an island writes the progress.
  const std::string* notice = notice_shown(game);
  // At most one strip results: draw_file_lines() adds the failed save itself, and in that case
  // notice_shown() gives no line.
  draw_file_lines(game, canvas, notice ? std::vector{*notice} : std::vector<std::string>(),
                  kFileLinesAt);
}

void LevelSelect::describe(Fields& fields) {
  fields.add("totalstarscollected", totalstarscollected);
  fields.add("randomenemynumber", randomenemynumber, 0, 3);
  fields.add("randomworldsize", randomworldsize, 0, 4);
}

}  // namespace oozeholm
