/*
 * Draws a campaign level's button and, while it is armed, the panel with its goals. A button shows
 * either a lock or its stars, and the armed look replaces both. The two-tap sequence comes from
 * StartButton, which asks here whether the level is open, which saved world to discard and which
 * island to enter. LevelSelect clears the lock from outside, according to the player's progress.
 */
#include "frontend/level_select/level_button.h"

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/files.h"
#include "core/game.h"
#include "core/goals.h"
#include "frontend/menu_music.h"
#include "platform/fields.h"
#include "platform/full_array.h"

namespace oozeholm {
namespace {

constexpr Sprite level_look(std::string_view name, int frame) {
  return {
      .name = name, .art = "spr_main_menu_chooselevel", .size = {124, 164}, .first_frame = frame};
}
constexpr Sprite spr_main_menu_chooselevel = level_look("spr_main_menu_chooselevel", 0);
constexpr Sprite spr_main_menu_chooselevelconfirm =
    level_look("spr_main_menu_chooselevelconfirm", 1);
constexpr Sprite spr_main_menu_lockicon{.name = "spr_main_menu_lockicon", .size = {56, 60}};
constexpr Sprite spr_main_menu_stargrid{
    .name = "spr_main_menu_stargrid", .size = {620, 180}, .origin = {310, 90}, .frames = 2};
constexpr Sprite spr_main_menu_map_model{
    .name = "spr_main_menu_map_model", .size = {128, 128}, .frames = kLastLevel};

constexpr FullArray<Point, kMostStarsPerLevel> kStarOffsets{{{-29, 48}, {0, 20}, {29, 48}}};
constexpr Point kOnlyStarOffset{0, 34};
constexpr Colour kLockedTint = rgb(0xa9a6c0);

// The goal panel, in the view.
constexpr Point kStarGridAt{600, 594};
constexpr Point kIslandPictureAt{380, 593};
constexpr double kGoalStarX = 482;
constexpr double kGoalTextX = 502;
// Goals 1 to 3 use rows 0 to 2, and a single goal takes the middle one.
constexpr FullArray<double, kMostStarsPerLevel> kGoalRowsY{{545, 593, 641}};
constexpr double kSecondLineGap = 20;

void draw_goal(Canvas& canvas, double row_y, bool met, const GoalText& goal) {
  canvas.sprite(met ? spr_bottomleftmenucollectedstar : spr_bottomleftmenublankstar, 0,
                canvas.in_view({kGoalStarX, row_y}));
  const auto write = [&](std::string_view line, double y) {
    canvas.text(mainmenustargoals, std::string(line), canvas.in_view({kGoalTextX, y}),
                {Align::kStart});
  };
  // A single line sits on the row itself. Two lines are spread evenly around it, so for the row at
  // 593 they stand at 583 and 603.
  if (goal.second_line.empty()) {
    write(goal.first_line, row_y);
  } else {
    write(goal.first_line, row_y - kSecondLineGap / 2);
    write(goal.second_line, row_y + kSecondLineGap / 2);
  }
}

}  // namespace

// Every level but the tutorial starts locked, until LevelSelect's timer compares it with the
// progress.
LevelButton::LevelButton(int number)
    : StartButton(spr_main_menu_chooselevel, spr_main_menu_chooselevelconfirm),
      level(number),
      levellocked(number != kTutorialLevel) {}

void LevelButton::draw(const Game& game, Canvas& canvas) const {
  // Drawn directly instead of through draw_self() so that a locked button can be tinted.
  canvas.sprite(*sprite, 0, position(), {.tint = levellocked ? kLockedTint : kWhite});
  if (confirm) return;
  if (levellocked) {
    canvas.sprite(spr_main_menu_lockicon, 0, {x, y + 35});
  } else {
    draw_stars(game.globals.progress, canvas);
  }
  canvas.text(mainmenufont, std::to_string(level), {x, y - 40});
}

/// Filled by count, whichever goals were met.
void LevelButton::draw_stars(const Progress& progress, Canvas& canvas) const {
  for (int i = 0; i < stars_offered(level); ++i) {
    // A player who met goals 1 and 3 sees the first two stars filled here, while the goal panel
    // marks exactly those two goals.
    const bool filled = i < progress.stars_collected(level);
    canvas.sprite(filled ? spr_main_menu_collectedstar : spr_main_menu_blankstar, 0,
                  position() + (level == kTutorialLevel ? kOnlyStarOffset : kStarOffsets[i]));
  }
}

// Placed in view coordinates, not beside the button. A release on one button disarms the others,
// so their panels do not pile up.
void LevelButton::draw_end(const Game& game, Canvas& canvas) const {
  if (!confirm || levellocked) return;
  const bool single_goal = level == kTutorialLevel;
  canvas.sprite(spr_main_menu_stargrid, single_goal ? 0 : 1, canvas.in_view(kStarGridAt));
  // Levels count from 1 and frames from 0.
  canvas.sprite(spr_main_menu_map_model, level - 1, canvas.in_view(kIslandPictureAt));
  for (int goal = 1; goal <= stars_offered(level); ++goal) {
    draw_goal(canvas, kGoalRowsY[single_goal ? 1 : goal - 1],
              game.globals.progress.star(level, goal), goal_text(level, goal));
  }
}

void LevelButton::describe(Fields& fields) {
  StartButton::describe(fields);
  fields.show("level", level);
  fields.add("levellocked", levellocked);
}

// Happens at the second tap, well before enter(), so the old campaign world is discarded before
// the new island is entered.
void LevelButton::clear_the_way(Game& game) { game.storage.discard(kCampaignWorldFile); }

void LevelButton::enter(Game& game) { enter_island(game, level); }

}  // namespace oozeholm
