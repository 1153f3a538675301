/*
 * Asks whether to leave the battle and carries out a yes in two stages. confirm() marks the box,
 * ends the freeze and starts the curtain; when kLeave fires kCurtainFrames later, timer() settles
 * what a retreat costs and returns to the island. Once confirmed_ is set, neither an answer nor
 * dismiss() has an effect.
 */
#include "battle/pause/exit_box.h"

#include "battle/leaving.h"
#include "battle/pause/freeze_frame.h"
#include "battlefield/battle_state.h"
#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "core/sounds.h"
#include "frontend/curtain.h"

namespace oozeholm {
namespace {

struct Wording {
  const char* type;
  std::string_view first_line;
  std::string_view second_line;
};

constexpr EnumArray<BattleExit, Wording> kWordings{{
    {"obj_battle_backtomapoption", "Are you sure you wish to go to world map?",
     "Doing so will cause you to lose the battle."},
    {"obj_battle_backtomainmenuoption", "Are you sure you wish to go to main", "menu?"},
}};

constexpr int kWarningFrame = 1;
constexpr double kWarningBelowTheBox = 26;
constexpr Point kWarningTextOffset{12, -2};

bool king_in_battle(const Globals& globals) {
  return globals.battle_counts[Clan::kGreen][UnitKind::kKing] > 0;
}

void give_up_battle(Game& game) {
  Globals& globals = game.globals;
  // The king is looked up before the counts are cleared below; afterwards he could not be found.
  if (king_in_battle(globals)) {
    globals.losepoint = 1;
    globals.kingretreated = true;
    globals.changeall[Clan::kGreen] = true;
  }
  globals.battle_counts[Clan::kGreen] = {};
  if (at_home(game, Clan::kGreen)) {
    globals.watchtower = 0;
    globals.gatewall = 0;
  }
}

}  // namespace

ExitBox::ExitBox(BattleExit exit)
    : ConfirmBox(kWordings[exit].first_line, kWordings[exit].second_line), exit_(exit) {
  // Lets the pause menu look for the box of one particular exit.
  join_group(exit);
}

void ExitBox::create(Game& game) {
  for (ExitBox& other : game.room.all<ExitBox>()) {
    if (&other != this) other.dismiss(game);
  }
}

void ExitBox::step(Game& game) {
  if (confirmed_) return;
  const Answer given = answer(game);
  if (given == Answer::kYes) {
    confirm(game);
  } else if (given == Answer::kNo) {
    play(game, kMenuClick);
    dismiss(game);
  }
}

/// The box's words say that the battle is lost. With the king, so is the island.
void ExitBox::draw_end(const Game& game, Canvas& canvas) const {
  ConfirmBox::draw_end(game, canvas);
  // Only a retreat gives up the king in timer(), so the other exit shows no warning.
  if (exit_ != BattleExit::kRetreat || !king_in_battle(game.globals)) return;
  const Point at{x, box().bottom + kWarningBelowTheBox};
  canvas.sprite(spr_map_hint, kWarningFrame, at);
  canvas.text(speechfontsmall, "Our king is on this field: leaving it loses the island.",
              at + kWarningTextOffset, {.colour = kInk});
}

void ExitBox::dismiss(Game& game) {
  if (!confirmed_) game.room.destroy(*this);
}

void ExitBox::confirm(Game& game) {
  confirmed_ = true;
  if (exit_ == BattleExit::kMainMenu) game.globals.returningtomenulevels = true;
  // Destroying the FreezeFrame sets the battle going again, so it runs on behind the closing
  // curtain.
  game.room.destroy_all<FreezeFrame>();
  start_leaving_battle(game);
  arm(kLeave, kCurtainFrames);
  play(game, kMenuClick);
}

void ExitBox::timer(Game& game, int which) {
  if (which != kLeave) return;
  if (exit_ == BattleExit::kRetreat) {
    // The army is given up only now, so the king is lost if the battle counts still hold him at
    // this moment.
    give_up_battle(game);
  } else {
    game.globals.returningtomenulevels = true;
  }
  return_to_island(game);
}

std::string ExitBox::type_name() const { return kWordings[exit_].type; }

}  // namespace oozeholm
