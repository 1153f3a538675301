/*
 * Plays whole islands through the screen: it opens one from the menus, takes turns until the end
 * banner shows or the time is up, and finds its way back to the level select. Each turn deals with
 * one thing, in the order battle, decided outcome, tutor, own orders; the economy and the armies
 * are left to manage_towns() and command_armies(). The game is read directly, but changed only
 * through hands_. Changes of screen are waited for with a limit, and an island that does not open
 * or close in that time throws.
 */
#include "support/player/player.h"

#include <stdexcept>

#include "core/ui/confirm_box.h"
#include "core/ui/speech_panel.h"
#include "frontend/curtain.h"
#include "frontend/level_select/conquest_setup.h"
#include "frontend/level_select/level_button.h"
#include "map/advice/tutor.h"
#include "map/armies/pre_battle_menu.h"
#include "map/endings/banner.h"
#include "map/menus/wide_button.h"
#include "support/player/ambitions.h"
#include "support/player/fighter.h"
#include "support/player/general.h"
#include "support/player/steward.h"

namespace oozeholm {
namespace {

// In the view.
constexpr Point kStart{600, 320};
constexpr Point kContinueCampaign{924, 320};
constexpr Point kContinueConquest{284, 320};
constexpr Point kToConquest{1124, 380};
/// From the middle of a question.
constexpr Point kYes{116, 55};

/// Frames in which a screen comes up, or a page turns.
constexpr int kGlance = 50;
// The limit for each change of room. Running out of it throws on the way to or from an island, but
// not on the way into a battle.
constexpr int kLongestPassage = 20 * kFramesPerSecond;
/// Frames on the map after which it goes for the victory, with its stars or without.
constexpr int kPatience = 25 * kFramesPerMinute;

// Group is the kind of chooser. One with this value must be on the screen, as the match is
// dereferenced at once.
template <class Group>
void choose(Hands& hands, int value) {
  const auto has_value = [value](const Group& chooser) { return chooser.value == value; };
  hands.tap(*hands.game().room.all<Group>().where(has_value).first());
}

}  // namespace

void Player::start_level(int level) {
  open_level_select();
  const auto is_it = [level](const LevelButton& button) { return button.level == level; };
  const LevelButton& button = *game_.room.all<LevelButton>().where(is_it).first();
  hands_.tap(button);
  hands_.tap(button);
  arrive();
}

void Player::start_conquest(int size, int rivals) {
  open_level_select();
  hands_.tap(game_.room.in_view(kToConquest));
  hands_.wait(kGlance);
  choose<ClanChooser>(hands_, rivals);
  choose<SizeChooser>(hands_, size);
  const Instance& begin = *game_.room.first<ConquestBeginButton>();
  hands_.tap(begin);
  hands_.tap(begin);
  arrive();
}

void Player::continue_campaign() {
  hands_.wait(kGlance);
  hands_.tap(kContinueCampaign);
  arrive();
}

void Player::continue_conquest() {
  hands_.wait(kGlance);
  hands_.tap(kContinueConquest);
  arrive();
}

// The time is checked only between turns, so a long battle can carry the stay past most_frames. If
// no banner has come by then, the outcome stays kOpen and the player stays on the map.
Stay Player::play(int most_frames) {
  Stay stay;
  const int start = game_.frame();
  while (!game_.room.exists<EndBanner>() && stay.frames < most_frames) {
    take_turn(stay);
    stay.frames = game_.frame() - start;
  }
  // A battle that is about to begin cannot be walked away from.
  while (battle_pending(game_)) meet_enemy(stay);
  // The loop above also ends when the time is up, so the banner is looked for again before
  // anything is tapped.
  if (const EndBanner* banner = game_.room.first<EndBanner>()) {
    stay.outcome = banner->how;
    hands_.wait(kGlance);
    hands_.tap(*game_.room.first<WideButton>());
    await_level_select();
  }
  return stay;
}

void Player::leave_island() {
  hands_.pause_map();
  hands_.press("obj_map_homebutton");
  // The box is not always expected; without one, the home button alone has to lead out. kYes is an
  // offset, so the tap follows the box wherever it stands.
  if (const ConfirmBox* box = game_.room.first<ConfirmBox>()) hands_.tap(box->position() + kYes);
  await_level_select();
}

// Works from both screens: on the title screen it taps Start, and on the level select it only
// waits.
void Player::open_level_select() {
  hands_.wait(kGlance);
  if (game_.room_id() == RoomId::rm_mainmenu) hands_.tap(kStart);
  hands_.wait(kGlance);
}

void Player::arrive() {
  // A speech panel counts as a beginning even while the map is paused, because hear_out() below is
  // what gets past it. Waiting for the pause to end alone could run into the limit.
  const auto has_begun = [this] {
    return level_of(game_.room_id()) &&
           (game_.globals.paused == 0 || game_.room.exists<SpeechPanel>());
  };
  if (!hands_.wait_until(has_begun, kLongestPassage)) throw std::runtime_error("no island opens");
  hands_.hear_out();
}

void Player::await_level_select() {
  const auto is_there = [this] { return game_.room_id() == RoomId::rm_mainmenulevels; };
  if (!hands_.wait_until(is_there, kLongestPassage)) throw std::runtime_error("the island stays");
}

// Speeches are heard first, since the checks below read the state that they leave behind. Once the
// outcome is decided no more orders are given; the turn only lets time pass, so that play() can
// see the banner.
void Player::take_turn(Stay& stay) {
  hands_.hear_out();
  if (battle_pending(game_)) {
    meet_enemy(stay);
  } else if (outcome(game_) != Outcome::kOpen) {
    hands_.wait(kGlance);
  } else if (game_.room.exists<Tutor>()) {
    follow_tutor();
  } else {
    give_orders();
  }
}

void Player::meet_enemy(Stay& stay) {
  const Meeting meeting = game_.room.first<PreBattleMenu>()->meeting;
  const bool attacked = meeting.attacking.clan != Clan::kGreen;
  // Only an attack of the player's own can be called off, and never while a tutor is present,
  // whose lesson may need the battle.
  const bool declines = !attacked && !game_.room.exists<Tutor>() && !worth_fighting(meeting);
  hands_.wait(kGlance);
  // If the withdraw button cannot be pressed, the battle is fought after all. A withdrawal is not
  // counted in the stay.
  if (declines && hands_.press("obj_prebattlewithdraw")) return;
  hands_.press("obj_prebattlefight");
  // A room with a home clan is taken for the battlefield, and the fighter starts only once it is
  // there.
  hands_.wait_until([this] { return home_clan_of(game_.room_id()).has_value(); }, kLongestPassage);
  fight_battle(hands_);
  hands_.wait(kGlance);
  ++stay.battles;
  if (attacked) ++stay.defences;
}

void Player::follow_tutor() {
  const Tutor& tutor = *game_.room.first<Tutor>();
  // A mark in sight is tapped itself; for one out of sight the tutor is tapped instead. A prompt
  // without a mark gets no tap, only the wait.
  if (const std::optional<Mark> mark = tutor.prompt().mark) {
    in_sight(game_, *mark) ? hands_.tap(mark->at) : hands_.tap(tutor);
  }
  hands_.wait(kGlance);
}

void Player::give_orders() {
  Ambitions ambitions = ambitions_on(game_);
  // Without the wish for stars all ambitions fall back to their defaults except the territory to
  // hold, which is kept because the defence still depends on it.
  if (!wants_stars) ambitions = {.territory_to_hold = ambitions.territory_to_hold};
  // Counted in frames of this room, not of the whole stay.
  if (game_.room.frame() > kPatience) ambitions.play_on = false;
  manage_towns(hands_, ambitions);
  command_armies(hands_, ambitions);
  hands_.run_map();
  const auto needs_us = [this] { return battle_pending(game_) || game_.globals.paused != 0; };
  // One frame passes before the first test, so each round moves the game on even if something
  // needs the player at once. After that the map runs until a battle or a pause, or until the next
  // round is due.
  hands_.wait(1);
  hands_.wait_until(needs_us, frames_between_rounds_);
}

}  // namespace oozeholm
