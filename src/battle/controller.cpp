/*
 * Sets up a battle and steers it from the walk-in to the result. BattleController::create places
 * the controls, structures and armies and arms the timers; when the walk-in is over these open the
 * speech or free the camera, and at the player's home they start a pan. From then on step moves
 * the camera each frame, and once the preparation is over it also looks for the end of the fight
 * and picks up tapped coins. Songs change through change_song, which fades one out and leaves the
 * next to a timer.
 */
#include "battle/controller.h"

#include "battle/battle_speech.h"
#include "battle/begin.h"
#include "battle/formation.h"
#include "battle/layout.h"
#include "battle/leaving.h"
#include "battle/pause/pause_menu.h"
#include "battle/result_banner.h"
#include "battle/songs.h"
#include "cards/cards.h"
#include "core/game.h"
#include "core/sounds.h"
#include "fortifications/fortifications.h"
#include "frontend/curtain.h"
#include "platform/fields.h"
#include "units/unit.h"

namespace oozeholm {
namespace {

constexpr Cue kWarHorns{sound_warhorns, 95, 0.4};

constexpr int kPanToArmyFrames = 72;
// At the camera's 10 pixels a frame this allows up to 2500 pixels of travel, against 720 for the
// shorter pan.
constexpr int kPanToHeldBackKingFrames = 250;

constexpr int kSlowFadeMs = 3000;
constexpr int kSlowChangeFrames = 120;

/// In the tutorial, an army smaller than this is healed in every frame.
constexpr int kProtectedBelow = 15;
constexpr double kProtectedHp = 30;

// Kings are neither counted nor healed: 14 other slimes are protected, 15 are not. The hp is set
// and not added to, so damage from earlier frames is wiped out.
void protect_tutorial_army(Game& game) {
  const auto army = game.room.all<Unit>(Clan::kGreen).where([](const Unit& unit) {
    return unit.kind() != UnitKind::kKing;
  });
  if (army.count() >= kProtectedBelow) return;
  for (Unit& unit : army) unit.hp = kProtectedHp;
}

}  // namespace

void BattleController::create(Game& game) {
  lock_camera(game);
  open_curtain(game);
  arm(kWalkedIn, kWalkInFrames);
  // Shares its delay with the walk-in timer, so the pan begins in the frame in which the walk-in
  // ends.
  if (at_home(game, Clan::kGreen)) arm(kPanStart, kWalkInFrames);

  game.room.create_in_view<BeginBanner>(BeginBanner::kPlace);
  game.room.create_in_view<BeginButton>(BeginButton::kPlace);
  create_pause_button(game);
  create_card_controls(game);

  if (game.globals.sound) game.audio.load(SoundGroup::kEffects);
  currentmapsong_ = start_battle_song(game, BattleSong::kPreparation);
  play(game, kWarHorns);

  for (const Clan clan : kClans) {
    // A clan's structures go up before its own army is placed.
    if (at_home(game, clan)) raise_structures(game);
    place_army(game, clan);
  }
  // Has to wait for the whole loop, because it looks for a king among the units already in the
  // room.
  camera_.survey(game);
  create_vs_texts(game);
}

void BattleController::timer(Game& game, int which) {
  switch (which) {
    case kPanStart:
      return start_home_pan(game);
    case kPanEnd:
      camera_.panning = false;
      return;
    case kWalkedIn:
      return finish_walk_in(game);
    case kSlowSongChange:
      return change_song(game, kSlowFadeMs, kSlowChangeFrames);
    case kSongChange:
      ++nextsong_;
      currentmapsong_ = start_battle_song(game, BattleSong::kFight);
      return;
    default:
      // Timers not handled here belong to the base class and must be passed on.
      return SoundThrottles::timer(game, which);
  }
}

void BattleController::step(Game& game) {
  cull(game);
  camera_.step(game);
  // The camera and culling run during the preparation too; the rest waits for the fight.
  if (preparing(game)) return;
  if (game.globals.currentlevel == kTutorialLevel) protect_tutorial_army(game);
  detect_end(game);
  tap_coins(game);
}

// May be called with any song playing; what follows is the song of the fight.
void BattleController::change_song(Game& game, int fade_ms, int frames) {
  fade_out_battle_song(game, fade_ms);
  arm(kSongChange, frames);
}

void BattleController::start_home_pan(const Game& game) {
  // Gives up if the view is no longer exactly where the battle opened.
  if (game.room.view() != kBattleStartView) return;
  const Globals& globals = game.globals;
  const UnitCounts& army = globals.battle_counts[Clan::kGreen];
  const int kings = army[UnitKind::kKing];
  const bool king_in_the_open = kings > 0 && globals.watchtower == 0 && globals.gatewall == 0;
  camera_.panning = true;
  arm(kPanEnd,
      head_count(army) > kings || king_in_the_open ? kPanToArmyFrames : kPanToHeldBackKingFrames);
}

void BattleController::finish_walk_in(Game& game) {
  if (battle_speech_due(game)) {
    speechturn = 0;
    game.room.create_in_view<BattleSpeech>(SpeechPanel::kPlace, *this);
    // Leaves the camera locked; the speech releases it after its last page.
    return;
  }
  release_camera(game);
  if (game.globals.currentlevel != kTutorialLevel) play_rival_cards(game);
}

void BattleController::detect_end(Game& game) {
  const std::optional<Clan> standing = choose_enemy(game, Clan::kGreen);
  // Keeps the last enemy seen, so it is still known after that side has fallen.
  if (standing) enemy_ = standing;
  if (standing && on_field(game, Clan::kGreen)) return;
  // The end is found again in every later frame, and this check keeps it to one banner.
  if (!game.room.exists<ResultBanner>()) {
    game.room.create_in_view<ResultBanner>(ResultBanner::kPlace);
  }
}

void BattleController::describe(Fields& fields) {
  SoundThrottles::describe(fields);
  camera_.describe(fields);
  describe_enemy(fields, enemy_);
  // The upper bound is kPages and not one less, as the press that closes the speech counts the
  // turn up to 3.
  fields.add("speechturn", speechturn, 0, BattleSpeech::kPages);
  fields.add("nextsong", nextsong_);
  fields.show("currentmapsong", static_cast<int>(currentmapsong_));
}

}  // namespace oozeholm
