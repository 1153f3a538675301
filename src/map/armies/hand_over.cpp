/*
 * Carries two forces into a battle room and back through the globals. enter_battle writes their
 * units and defences there, and return_from_battle reads what is left, using the meeting held by
 * PreBattleMenu to know who fought and where. The result is settled before fallen clans are
 * dissolved, and the objective check is armed last.
 */
#include "map/armies/hand_over.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "frontend/curtain.h"
#include "map/armies/capture.h"
#include "map/armies/pre_battle_menu.h"
#include "map/controller/map_controller.h"
#include "map/endings/goal_keeper.h"

namespace oozeholm {
namespace {

constexpr int kMusicFadeMs = 2000;

void read_survivors(const Globals& globals, Force& force) {
  for (const UnitKind kind : kUnitKinds) {
    force.units[kind] = std::max(0, globals.battle_counts[force.clan][kind]);
  }
  // A battle can only lower the defences: with 2 towers before, a count of 1 gives 1, while 3
  // gives 2 and -1 gives 0.
  force.defences = {std::clamp(globals.watchtower, 0, force.defences.watchtower),
                    force.defences.gatewall && globals.gatewall > 0};
}

void take_outcome(Game& game, Meeting meeting) {
  // Read from the forces as they set out, since the king may not be among the survivors read next.
  const bool with_king = meeting.force_of(Clan::kGreen).units[UnitKind::kKing] > 0;
  read_survivors(game.globals, meeting.attacking);
  read_survivors(game.globals, meeting.defending);
  // The player's armies always fit on the battlefield, so any survivor is a victor.
  const bool won = head_count(meeting.force_of(Clan::kGreen).units) > 0 ||
                   (meeting.defending.clan == Clan::kGreen && meeting.place &&
                    head_count(meeting.attacking.units) == 0);
  settle(game, meeting);
  count_battle(game, with_king, won);
}

}  // namespace

void start_leaving_for_battle(Game& game) {
  close_curtain(game);
  game.audio.set_gain(game.room.first<MapController>()->music.voice(), 0, kMusicFadeMs);
}

void enter_battle(Game& game, const Meeting& meeting) {
  Globals& globals = game.globals;
  globals.battle_counts = {};
  globals.battle_counts[meeting.attacking.clan] = meeting.attacking.units;
  globals.battle_counts[meeting.defending.clan] = meeting.defending.units;
  globals.watchtower = meeting.defending.defences.watchtower;
  globals.gatewall = meeting.defending.defences.gatewall ? 1 : 0;
  game.room.first<MapController>()->music.rest(game);
  game.go_to(home_room(home_clan(game, meeting)));
}

void return_from_battle(Game& game) {
  MapMusic& music = game.room.first<MapController>()->music;
  game.globals.returningtomap = false;
  if (game.globals.returningtomenulevels) {
    game.audio.stop(music.voice());
    return game.go_to(RoomId::rm_mainmenulevels);
  }

  game.room.destroy_all<ClosingCurtain>();
  open_curtain(game);
  music.resume(game);
  if (PreBattleMenu* menu = game.room.first<PreBattleMenu>()) {
    game.room.destroy(*menu);
    game.room.set_view(game.room.view_within_room(menu->meeting.spot - kViewCentre));
    take_outcome(game, menu->meeting);
  }
  for (const Clan clan : kRivalClans) {
    // The exchange clears the flag as it reads it, so a clan is dissolved once for each time it is
    // set.
    if (std::exchange(game.globals.changeall[clan], false)) dissolve_clan(game, clan);
  }
  arm_objective_check(game);
}

}  // namespace oozeholm
