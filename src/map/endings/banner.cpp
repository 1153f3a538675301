/*
 * Shows how an island ended: a headline before a sunburst or a darkened view, a row of stars, and
 * a board with the king's last words and the goals. A single age, raised by step, drives the
 * fading, the turning, the stars and the king's animation; the drawing methods only read it.
 * stars_shown sets how much is drawn, so where it gives 0 both the row of stars and the list of
 * goals fall away. The button ends it all through the controller's leave.
 */
#include "map/endings/banner.h"

#include <algorithm>

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/art/slimes.h"
#include "core/game.h"
#include "core/goals.h"
#include "core/levels.h"
#include "core/particles.h"
#include "core/sounds.h"
#include "map/controller/map_controller.h"
#include "map/menus/wide_button.h"

namespace oozeholm {
namespace {

/// Won, and lost.
constexpr Sprite spr_level_complete{.name = "spr_level_complete", .size = {680, 116}, .frames = 2};
constexpr Sprite spr_sunburst{.name = "spr_sunburst", .size = {520, 520}};
constexpr Sprite spr_endboard{.name = "spr_endboard", .size = {740, 184}};

constexpr Cue kFanfare{sound_battlewonlost, 85, 0.6};
constexpr double kBannerDepth = -12000;
constexpr Font kHeadlineFont{Typeface::kTitle, 44, 4};
constexpr Font kGoalFont{Typeface::kSentence, 15};

// From the banner's centre.
constexpr Point kHeadline{0, -10};
constexpr Point kButton{0, 60};
constexpr Point kStars{0, -68};
constexpr double kStarSpacing = 62;
constexpr Point kBoard{0, 500};

// From the board's centre.
constexpr Point kKing{-288, 22};
constexpr double kTextLeft = -204;
constexpr int kTextWidth = 550;
constexpr double kWordHeight = 58;
constexpr double kGoalHeight = 27;

constexpr double kStarScale = 1.35;
constexpr int kFramesPerStar = 10;
constexpr int kFramesPerSparkle = 5;
constexpr int kDuskFrames = 30;
constexpr double kDusk = 0.45;

constexpr PerLevel<const char*> kVictoryWords{{
    "The whole island, and I hardly got my crown muddy. You are a natural! The next island is "
    "waiting.",
    "So much for the red king. I shall keep his crown for Sundays. On to the next island!",
    "Hold on to your hats: the wind is carrying us to the next island!",
    "Two kings in one day! I must lie down. Wake me at the next island.",
    "Three crowns won, and I have only the one head. One island remains, and it glitters.",
    "A whole new world, and nobody in it has heard my speeches yet. Thank you, my friend. We did "
    "it!",
}};

}  // namespace

EndBanner::EndBanner(Outcome result) : MapMenu(spr_level_complete), how(result) {
  image_index = how == Outcome::kWon ? 0 : 1;
  depth = kBannerDepth;
}

void EndBanner::create(Game& game) {
  // The controller is looked up when the button is pressed, so it must still be in the room then.
  game.room.create_in_view<WideButton>(
      kPlace + kButton, *this, type_name() + "_button", WideButton::Face::kContinue, "Continue",
      [](Game& running) { running.room.first<MapController>()->leave(running); });
  play(game, kFanfare);
}

void EndBanner::step(Game& game) {
  // The age is raised before either test, so it also counts on a lost island. On a won one a
  // sparkle appears in every fifth frame.
  if (++age_ % kFramesPerSparkle != 0 || how != Outcome::kWon) return;
  Random& random = game.show_random;
  const Point at{x + random.between(-420, 420), y + random.between(-60, 320)};
  star_effect(game, at, ParticleSize::kMedium, palette_of(random.pick(kClans))->light);
}

int EndBanner::stars_shown(const Game& game) const {
  const int level = game.globals.currentlevel;
  // Zero for a loss and outside the campaign. last_word relies on this too: it looks up the words
  // for a level only when there are stars to show.
  return how == Outcome::kWon && is_campaign_level(level) ? stars_offered(level) : 0;
}

void EndBanner::draw_end(const Game& game, Canvas& canvas) const {
  const bool won = how == Outcome::kWon;
  // Complete after 30 frames. At age 15 it is 0.5, which gives the dusk an alpha of 0.225.
  const double risen = std::min(1.0, 1.0 * age_ / kDuskFrames);
  if (won) {
    canvas.sprite(spr_sunburst, 0, position(), {.angle = age_ / 2.0, .alpha = risen});
  } else {
    canvas.fill(game.room.view_box(), kInk, kDusk * risen);
  }
  draw_self(canvas);
  canvas.text(kHeadlineFont, won ? "The island is ours!" : "The island is lost",
              position() + kHeadline);
  draw_stars(game, canvas);
  draw_board(game, canvas);
}

/// Those that are earned pop into their places one after another.
void EndBanner::draw_stars(const Game& game, Canvas& canvas) const {
  const int stars = stars_shown(game);
  for (int goal = 1; goal <= stars; ++goal) {
    // Centres the row on the banner: three stars stand at -62, 0 and 62, two at -31 and 31.
    const Point at = position() + kStars + Point{(goal - (stars + 1) / 2.0) * kStarSpacing, 0};
    canvas.sprite(spr_main_menu_blankstar, 0, at, {.xscale = kStarScale, .yscale = kStarScale});
    // Star 1 grows from age 10 to 20, star 2 from 20 to 30. An unearned star keeps its turn, but
    // only its blank is seen.
    const double grown = std::min(1.0, 1.0 * age_ / kFramesPerStar - goal);
    if (grown <= 0 || !game.globals.progress.star(game.globals.currentlevel, goal)) continue;
    // Overshoots and settles: half grown, the star already has its final size; at three quarters
    // it is 1.125 times as large, and fully grown it is back to 1.
    const double scale = kStarScale * grown * (1 + 2 * (1 - grown));
    canvas.sprite(spr_main_menu_collectedstar, 0, at, {.xscale = scale, .yscale = scale});
  }
}

void EndBanner::draw_board(const Game& game, Canvas& canvas) const {
  const Point board = position() + kBoard;
  canvas.sprite(spr_endboard, 0, board);
  const bool won = how == Outcome::kWon;
  // A king who fell has melted; one who left the field is walking away.
  const bool fell = !won && !game.globals.kingretreated;
  const Sprite& king = slime_sprite(UnitKind::kKing, fell ? SlimePose::kDeath : SlimePose::kWalk,
                                    won ? Facing::kRight : Facing::kUp);
  const Point lift{0, fell ? -corpse_lift(UnitKind::kKing) : 0};
  // The melting advances half a frame at a time and holds the last one: a sprite of 10 frames
  // stays on 9 from age 18. The walk's index is not capped.
  canvas.sprite(king, fell ? std::min(age_ / 2.0, king.frames - 1.0) : age_ / 2.0,
                board + kKing + lift, {.palette = palette_of(Clan::kGreen)});

  const int stars = stars_shown(game);
  // Centres words and goals together on the board. With three stars the block is 58 + 3 * 27 = 139
  // high: the words lie at -40.5 and the goals at 2, 29 and 56, so it reaches from -69.5 to 69.5.
  // Without stars the words stand in the middle.
  Point at = board + Point{kTextLeft, -stars * kGoalHeight / 2};
  canvas.text(speechfontsmall, last_word(game), at,
              {.horizontal = Align::kStart, .wrap_width = kTextWidth});
  // From the middle of the words to the middle of the first goal is half of each height, 42.5.
  at.y += (kWordHeight + kGoalHeight) / 2;
  for (int goal = 1; goal <= stars; ++goal, at.y += kGoalHeight) {
    const int level = game.globals.currentlevel;
    const bool earned = game.globals.progress.star(level, goal);
    canvas.sprite(earned ? spr_bottomleftmenucollectedstar : spr_bottomleftmenublankstar, 0,
                  at + Point{12, 0});
    canvas.text(kGoalFont, goal_text(level, goal).sentence(), at + Point{30, 0},
                {.horizontal = Align::kStart,
                 .colour = earned ? kGold : kWhite,
                 .alpha = earned ? 1 : 0.6});
  }
}

const char* EndBanner::last_word(const Game& game) const {
  if (how == Outcome::kWon) {
    return stars_shown(game) > 0
               ? kVictoryWords[game.globals.currentlevel]
               : "Every crown on the island is mine! Let us find another. No two are alike.";
  }
  // may_save refuses once the outcome is no longer open, so neither the autosave nor leave stores
  // the lost island. That is why the words for a saved island can point back to the time before
  // the battle.
  const bool saved = game.room.first<MapController>()->dosave;
  if (game.globals.kingretreated) {
    return saved ? "A king who leaves the field leaves his island too. Continue from the title "
                   "screen to try again from before that battle, and stand firm."
                 : "A king who leaves the field leaves his island too. Let us try again, and stand "
                   "firm this time.";
  }
  return saved ? "Oh dear. I appear to be a puddle. Continue from the title screen to try again "
                 "from before that battle, and do bring me more guards."
               : "Oh dear. I appear to be a puddle. Scoop me up and let us try again, with a few "
                 "more slimes between me and the enemy.";
}

}  // namespace oozeholm
