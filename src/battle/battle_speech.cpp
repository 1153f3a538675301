/*
 * Pages through the king's speech and then hands the battle over to the player. The page reached
 * is kept in the controller's speechturn, and the flag battlespeechheard in the globals cuts later
 * speeches to the last page. Each press on the panel moves on a page; the last one enables the
 * begin button, releases the camera and removes the panel.
 */
#include "battle/battle_speech.h"

#include <algorithm>

#include "battle/begin.h"
#include "battle/controller.h"
#include "battle/leaving.h"
#include "battlefield/structures.h"
#include "core/game.h"
#include "core/sounds.h"
#include "platform/full_array.h"

namespace oozeholm {
namespace {

constexpr FullArray<const char*, BattleSpeech::kPages> kWords{{
    "Here we are, on the battlefield! Our slimes line up and fight all by themselves, until one "
    "side has no slime left standing.",
    "Drag the ground to follow the fight. Fallen enemies sometimes drop coins: tap those to pick "
    "them up.",
    "Whoever survives marches on with our army. When you are ready, tap Begin to sound the charge!",
}};

/// Once heard to its end, the speech is only its last page, which says how to start.
int pages_to_hear(const Game& game) {
  return game.globals.battlespeechheard ? 1 : BattleSpeech::kPages;
}

}  // namespace

void BattleSpeech::step(Game& game) {
  if (!game.pressed_on(*this)) return;
  play(game, kChooseClick);
  // On a first hearing, presses one and two only turn the page and the third goes on. Once heard,
  // the first press already goes on, since 1 < 1 is false.
  if (++controller_->speechturn < pages_to_hear(game)) return;
  game.globals.battlespeechheard = true;
  if (BeginButton* begin = game.room.first<BeginButton>()) begin->buttonpress = true;
  release_camera(game);
  game.room.destroy(*this);
}

std::string BattleSpeech::words(const Game& game) const {
  const int page = std::min(controller_->speechturn, pages_to_hear(game) - 1);
  // Counts from the end of the table: with one page to hear, page 0 becomes 0 + 3 - 1 = 2, the
  // last text. With three to hear, the page is the index itself.
  return kWords[static_cast<std::size_t>(page + kPages - pages_to_hear(game))];
}

// BeginButton and BattleController both ask this when the walk-in ends, and must get the same
// answer: either the button enables itself, or the speech does it later.
bool battle_speech_due(const Game& game) {
  return game.globals.currentlevel == kTutorialLevel && !game.room.all<Gate>(Clan::kGrey).any();
}

}  // namespace oozeholm
