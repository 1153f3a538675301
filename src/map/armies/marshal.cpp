/*
 * Steps an island's armies in a fixed order: the player's taps, the rivals' council, the sharing
 * out of spots, then the meetings, so that new orders count before it is judged who runs into
 * whom. A meeting with the player that meets resistance goes to the pre-battle menu, and further
 * steps wait while a battle is pending.
 */
#include "map/armies/marshal.h"

#include "core/game.h"
#include "core/particles.h"
#include "map/armies/hand_over.h"
#include "map/armies/marches.h"
#include "map/armies/pre_battle_menu.h"
#include "map/extras/wind_machine.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

// At a place a king counts even when another army is its champion, and the defender may be empty
// there.
bool faces_king(const Game& game, const Meeting& meeting) {
  return meeting.place ? meeting.place->shelters_king(game) : meeting.defender->has_king();
}

/// An army that is called home takes the shortest way, which may lead through the player's town.
bool breaks_truce(const Game& game, const Meeting& meeting) {
  return meeting.place && meeting.defending.clan == Clan::kGreen && meeting.attacker->walking() &&
         !game.room.exists<WindMachine>();
}

void decide(Game& game, Meeting meeting, bool truce) {
  // Comes before the unopposed case, or an army on its way home would capture an undefended town
  // of the player's.
  if (truce && breaks_truce(game, meeting)) return withdraw(game, meeting);
  if (!meeting.opposed()) return settle(game, meeting);
  if (meeting.involves(Clan::kGreen)) return open_pre_battle_menu(game, meeting);
  // Kings fall only to the player.
  if (meeting.attacker->has_king()) return;
  if (faces_king(game, meeting)) return withdraw(game, meeting);
  fight_by_strength(meeting.attacking, meeting.defending);
  smoke_effect(game, meeting.spot, ParticleSize::kMedium);
  settle(game, meeting);
}

void decide_meetings(Game& game, bool truce) {
  std::vector<Stronghold> places = strongholds(game);
  for (Army& army : game.room.all<Army>()) {
    if (army.clan == Clan::kGrey || !in_play(army)) continue;
    const std::optional<Meeting> meeting = meeting_of(game, army, places);
    if (!meeting) continue;
    decide(game, *meeting, truce);
    if (battle_pending(game)) return;
    // The decision may have taken a town or felled a camp, so the next army is judged by a fresh
    // list.
    places = strongholds(game);
  }
}

}  // namespace

void Marshal::step(Game& game) {
  if (game.globals.returningtomap) return return_from_battle(game);
  if (game.globals.paused != 0 || battle_pending(game)) return;
  taps_.step(game);
  if (map_paused(game)) return;
  // Paused steps return above and do not use up the truce.
  const bool truce = ++runningframes < truce_frames(game.globals.currentlevel);
  if (runningframes % kFramesBetweenCouncils == 0) hold_council(game, truce);
  share_out_spots(game);
  decide_meetings(game, truce);
}

void Marshal::describe(Fields& fields) { fields.add("runningframes", runningframes); }

}  // namespace oozeholm
