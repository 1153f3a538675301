/*
 * Builds the title room and runs it through one controller, which finds out what is stored, takes
 * the taps on the boxes and carries out the choice. Start changes room at once. Either Continue
 * box first closes the curtain and arms a timer, and that timer enters the island. At a launch
 * `game_start` also starts the theme and reads the progress. Messages about files are gathered in
 * every step and drawn beneath the boxes.
 */
#include "frontend/title/title_screen.h"

#include <algorithm>
#include <limits>

#include "core/art/fonts.h"
#include "core/files.h"
#include "core/game.h"
#include "core/sounds.h"
#include "frontend/curtain.h"
#include "frontend/file_lines.h"
#include "frontend/menu_button.h"
#include "frontend/menu_music.h"
#include "frontend/progress_file.h"
#include "frontend/title/meadow.h"
#include "frontend/title/title_buttons.h"
#include "platform/fields.h"
#include "platform/ini_file.h"

namespace oozeholm {
namespace {

constexpr Sprite text_mainmenu_title{.name = "text_mainmenu_title", .size = {780, 220}};

constexpr Point kTitleAt{600, 150};
constexpr Point kTogglesAt{100, 90};
constexpr Point kResetButtonAt{1100, 610};

struct Label {
  const char* text;
  Point at;
};

constexpr Label kBoxLabels[] = {
    {"Start", {604, 320}},    {"Continue", {284, 296}}, {"Conquest", {284, 336}},
    {"Continue", {924, 296}}, {"Campaign", {924, 336}},
};

/// Where the lowest line about the files stands: clear of the buttons in the corners.
constexpr Point kFileLinesAt{680, 652};

/// The tutorial island is never stored, so only a damaged file names no level from 2 to 6. Such a
/// file is set aside: the next level started would delete it.
int stored_campaign_level(Game& game) {
  const std::optional<IniFile> file =
      game.storage.open(kCampaignWorldFile, [](const IniFile& read) {
        return saved_campaign_level(read) ? Verdict::kUse : Verdict::kRefuse;
      });
  // With no file to use the level is 0, which greys the campaign box and makes its tap do nothing.
  return file ? saved_campaign_level(*file).value_or(0) : 0;
}

}  // namespace

void build_title_screen(Game& game) {
  // Comes before the boxes, because their `create` looks the controller up and reads its fields.
  game.room.place<TitleController>({});
  place_title_box(game.room, TitleBox::kStart, {604, 322});
  place_title_box(game.room, TitleBox::kContinueCampaign, {924, 322});
  place_title_box(game.room, TitleBox::kContinueConquest, {284, 322});
  place_meadow(game.room);
  game.room.start();
  game.seed_from_clock();
}

// One nearer than the box pieces, so that the labels drawn here lie over them.
TitleController::TitleController() { depth = kMenuDepth - 1; }

void TitleController::create(Game& game) {
  game.room.create_in_view<LinkButton>({100, 598}, WebPage::kTwitter);
  game.room.create_in_view<LinkButton>({196, 598}, WebPage::kFacebook);
  game.room.create_in_view<LinkButton>({292, 598}, WebPage::kPrivacyPolicy);
  // The reset button's look depends on the progress, which at a launch is read in `game_start`.
  // The timer leaves a frame for that to happen.
  arm(kMakeSettings, 1);
  correctlevel = stored_campaign_level(game);
  randomlevel = game.storage.usable(kConquestSettingsFile);
}

void TitleController::game_start(Game& game) {
  switch_sound(game, true);
  game.audio.load(SoundGroup::kMusic);
  start_menu_music(game);
  game.storage.remove_drafts(kKeptFiles);
  read_progress_file(game);
}

void TitleController::timer(Game& game, int which) {
  if (which == kMakeSettings) {
    make_toggles(game, kTogglesAt);
    game.room.create_in_view<ResetButton>(kResetButtonAt, game.globals.progress.uptolevel > 1);
  }
  // The level cannot be 0 here: the timer is armed only when a campaign is stored, and the reset
  // box ignores answers once the curtain is closing.
  if (which == kContinueCampaign) enter_island(game, correctlevel);
  if (which == kContinueConquest) continue_conquest(game);
}

void TitleController::step(Game& game) {
  // What the game's start, the reset or this screen's create kept aside, and what was still to
  // be told when an island was left.
  game.notices.collect(game.storage);
  for (std::string& line : game.notices.take_all()) add_once(file_lines_, std::move(line));
  const auto release = game.release();
  // Taps stop counting once the curtain closes, so a second one can neither arm another timer nor
  // begin the fade again.
  if (!release || curtain_closing(game)) return;
  const TitleBoxPiece* piece = game.room.all<TitleBoxPiece>().at(*release);
  if (!piece) return;
  if (piece->whole == TitleBox::kStart) {
    play(game, kMenuClick);
    game.go_to(RoomId::rm_mainmenulevels);
  }
  if (piece->whole == TitleBox::kContinueCampaign && correctlevel != 0) {
    leave(game, kContinueCampaign);
  }
  if (piece->whole == TitleBox::kContinueConquest && randomlevel) leave(game, kContinueConquest);
}

void TitleController::draw(const Game& game, Canvas& canvas) const {
  canvas.sprite(text_mainmenu_title, 0, canvas.in_view(kTitleAt));
  for (const Label& label : kBoxLabels) {
    canvas.text(mainmenufontsmaller, label.text, canvas.in_view(label.at));
  }
  draw_file_lines(game, canvas, file_lines_, kFileLinesAt);
}

void TitleController::describe(Fields& fields) {
  fields.add("correctlevel", correctlevel, 0, kLastLevel);
  fields.add("randomlevel", randomlevel);
}

// The level is cleared before the pieces are refreshed, since they read it. All nine are visited,
// but only the campaign's three can change.
void TitleController::forget_campaign(Game& game) {
  correctlevel = 0;
  game.storage.discard(kCampaignWorldFile);
  for (TitleBoxPiece& piece : game.room.all<TitleBoxPiece>()) piece.show_availability(*this);
}

void TitleController::leave(Game& game, Timer then) {
  begin_leaving_menus(game);
  arm(then, kCurtainFrames);
  play(game, kMenuClick);
}

// The file is tested again because it was last looked at when the screen was created. If it has
// become unusable, the present seed stays and the island is entered all the same. A file without a
// seed gives 1.
void TitleController::continue_conquest(Game& game) const {
  if (game.storage.usable(kConquestSettingsFile)) {
    const double seed = game.storage.load(kConquestSettingsFile).read("worldseed", "seed", 1);
    constexpr double kGreatestSeed = std::numeric_limits<std::uint32_t>::max();
    // Clamped while still a double, because converting a value outside the 32-bit range is
    // undefined behaviour: -3 becomes 0, and 5000000000 becomes 4294967295.
    game.random.reseed(static_cast<std::uint32_t>(std::clamp(seed, 0.0, kGreatestSeed)));
  }
  enter_island(game, kConquestLevel);
}

}  // namespace oozeholm
