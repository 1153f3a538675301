/*
 * Leads out of a finished battle through three timers. After 75 frames kVerdict decides the result
 * and shows it, after 150 kCurtain starts the way out, and kCurtainFrames later kReturn goes back
 * to the island. The sprite doubles as the state: nothing is drawn while it is null, and its
 * address tells victory from defeat.
 */
#include "battle/result_banner.h"

#include <algorithm>

#include "battle/leaving.h"
#include "battlefield/markers.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"
#include "frontend/curtain.h"

namespace oozeholm {
namespace {

// Both ribbons share the art of spr_battleresult and differ in the frame they start at.
constexpr Sprite ribbon(std::string_view name, int frame) {
  return {.name = name, .art = "spr_battleresult", .size = {560, 116}, .first_frame = frame};
}
constexpr Sprite combat_text_battle_won = ribbon("combat_text_battle_won", 0);
constexpr Sprite combat_text_battle_lost = ribbon("combat_text_battle_lost", 1);

constexpr double kDepth = -10000;
constexpr Font kVerdictFont{Typeface::kTitle, 46, 4};
constexpr Point kCaption{0, -8};
constexpr Cue kFanfare{sound_battlewonlost, 85, 0.6};

// From the end of the battle.
constexpr int kVerdictFrames = 75;
constexpr int kCurtainStartFrames = 150;

// Having marched out counts as surviving, even with nobody left on the field.
bool survived(const Game& game, Clan clan) {
  return on_field(game, clan) || has_marched_out(game, clan);
}

/// When nobody is left, the player has won only by keeping their home.
bool player_won(const Game& game) {
  const auto anyone = [&](Clan clan) { return survived(game, clan); };
  // With green gone, any other clan that survives means defeat, even at home.
  return survived(game, Clan::kGreen) ||
         (at_home(game, Clan::kGreen) && std::ranges::none_of(kClans, anyone));
}

}  // namespace

void ResultBanner::create(Game&) {
  depth = kDepth;
  arm(kVerdict, kVerdictFrames);
  arm(kCurtain, kCurtainStartFrames);
}

void ResultBanner::timer(Game& game, int which) {
  if (which == kVerdict) {
    play(game, kFanfare);
    // Judged at this moment, 75 frames after the end, and not again.
    sprite = player_won(game) ? &combat_text_battle_won : &combat_text_battle_lost;
  } else if (which == kCurtain) {
    start_leaving_battle(game);
    arm(kReturn, kCurtainFrames);
  } else if (which == kReturn) {
    return_to_island(game);
  }
}

void ResultBanner::draw_end(const Game&, Canvas& canvas) const {
  if (!sprite) return;
  draw_self(canvas);
  canvas.text(kVerdictFont, shows_victory() ? "Battle won!" : "Battle lost", position() + kCaption);
}

bool ResultBanner::shows_victory() const { return sprite == &combat_text_battle_won; }

bool ResultBanner::shows_defeat() const { return sprite == &combat_text_battle_lost; }

}  // namespace oozeholm
