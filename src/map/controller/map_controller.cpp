/*
 * Brings an island up in stages and then runs it frame by frame. Creation lays out the room and
 * arms timers; the stored world, the head start and the start of play follow on these, with the
 * island paused until then. Each step tends the music, moves the camera, hands a tap to the
 * selection and counts toward the autosave. Leaving waits on a timer too, so that the curtain can
 * close before the room changes.
 */
#include "map/controller/map_controller.h"

#include "core/game.h"
#include "core/ui/speech_panel.h"
#include "frontend/curtain.h"
#include "ground/path_block.h"
#include "map/armies/marshal.h"
#include "map/controller/culling.h"
#include "map/controller/level_table.h"
#include "map/controller/map_camera.h"
#include "map/controller/selection.h"
#include "map/controller/start_of_play.h"
#include "map/endings/goal_keeper.h"
#include "map/endings/objective_check.h"
#include "map/endings/outcome.h"
#include "map/hud/hud.h"
#include "map/menus/bottom_bar.h"
#include "platform/fields.h"
#include "towns/makers.h"
#include "towns/running_state.h"

namespace oozeholm {
namespace {

// Frames from the island's creation.
constexpr int kTreeFrame = 2;
constexpr int kRestoreFrame = 3;
constexpr int kHeadStartFrame = 3;
constexpr int kPlayFrame = 90;

constexpr int kAutosaveFrames = 150;
constexpr int kLeavingFadeMs = 2000;

constexpr double kSentinelHeight = 2000;
constexpr double kSentinelSpacing = 60;
constexpr double kSentinelCampX = 180;

void look_at_home_town(Game& game) {
  const auto is_home = [](const Town& town) { return town.owner == Clan::kGreen; };
  // With no town of the player's this is null, and the view is locked where it already stands.
  const Town* home = game.room.all<Town>().where(is_home).first();
  jump_camera_to(game, home ? home->position() : game.room.in_view(kViewCentre));
}

/// Nothing is selected, no battle has been fought, and the island waits for the start of play.
void reset_island_state(Globals& globals) {
  // start_play ends this pause with 0, or with 2 on level 0. Until `dontdeselect` is cleared,
  // map_tap ignores presses.
  globals.paused = 1;
  globals.dontdeselect = true;
  globals.allselected = false;
  globals.battlespeechheard = false;
  globals.changeall = {};
  globals.emptybattlestats = {};
}

}  // namespace

MapController::MapController(IslandHooks hooks) : hooks_(std::move(hooks)) {}

void MapController::create(Game& game) {
  const int level = level_of(game.room_id()).value_or(0);
  arm(kPlantTrees, kTreeFrame);
  arm(kRestore, kRestoreFrame);
  if (level == kHeadStartLevel) arm(kHeadStart, kHeadStartFrame);
  arm(kStartPlay, kPlayFrame);

  open_curtain(game, /*slightdelay=*/true);
  look_at_home_town(game);
  game.room.persistent = true;
  if (game.globals.sound) game.audio.load(SoundGroup::kEffects);
  music.start(game);

  reset_island_state(game.globals);
  make_sentinels(game);
  game.room.create<ArmyBadges>(position());
  apply_level_table(game, *this, level);
  build_path_grid(game, path_grid_area(level, game.room.size));
  create_hud(game);
  game.room.create<Marshal>(position());
  game.room.create<GoalKeeper>(position());
}

void MapController::make_sentinels(Game& game) const {
  // The row lies 2000 above the controller. From x 0 the armies, one to a clan, stand at 0, 60,
  // 120 and so on, and the camp at 180. They are ordinary instances, so a search over all armies
  // or camps finds them too.
  Point at{x, y - kSentinelHeight};
  for (const Clan clan : kClans) {
    game.room.create<Army>(at, clan).unitcanmove = !is_rival(clan);
    at.x += kSentinelSpacing;
  }
  game.room.create<Camp>({x + kSentinelCampX, at.y});
}

// Copies the boxes out before the blocks are destroyed. From then on only the grid knows the
// obstacles, and a second call would find no blocks.
void MapController::build_path_grid(Game& game, const Box& area) {
  std::vector<Box> obstacles;
  for (const PathBlock& block : game.room.all<PathBlock>()) obstacles.push_back(block.box());
  grid.emplace(area, obstacles);
  game.room.destroy_all<PathBlock>();
}

void MapController::timer(Game& game, int which) {
  switch (which) {
    case kCheckObjectives:
      return check_objectives(game, *this);
    case kPlantTrees:
      hooks_.restore_cut_trees(game);
      return forests.lay_to_rest(game);
    case kStartPlay:
      return start_play(game, *this);
    case kNextSong:
      return music.start_next(game);
    case kRestore:
      return hooks_.restore_world(game);
    case kLeave:
      game.audio.stop(music.voice());
      game.globals.returningtomenulevels = true;
      return game.go_to(RoomId::rm_mainmenulevels);
    case kHeadStart:
      return give_head_start(game);
    case kDeselectAll:
      return deselect_all(game);
  }
}

void MapController::step(Game& game) {
  cull_island(game);
  // A song that began behind a closing curtain would only be cut off.
  if (!curtain_closing(game) && music.fade_if_ending(game)) {
    // The fade reports true in a single frame of a song, so the timer is armed once for it.
    arm(kNextSong, MapMusic::kFramesBetweenSongs);
  }
  move_camera(game, drag_);
  if (const auto tap = map_tap(game)) select_at(game, *tap);
  keep_bottom_bar_current(game);
  count_toward_autosave(game);
}

bool MapController::may_save(const Game& game) const {
  return dosave && !game.room.exists<SpeechPanel>() && !battle_pending(game) &&
         !game.globals.returningtomap && outcome(game) == Outcome::kOpen;
}

void MapController::count_toward_autosave(Game& game) {
  // The count rises only in frames that may be saved, and is kept while a speech or a battle holds
  // it back. The save comes in the 150th such frame.
  if (!may_save(game) || ++savegame_ < kAutosaveFrames) return;
  savegame_ = 0;
  hooks_.save_world(game);
}

void MapController::leave(Game& game) {
  // The armed timer marks a departure under way, so a second call does nothing. Saving comes
  // before the deselecting, the pause and the lock, so it meets the island as it was played.
  if (armed(kLeave)) return;
  if (may_save(game)) hooks_.save_world(game);
  deselect_all(game);
  game.globals.dontdeselect = true;
  game.globals.paused = 1;
  lock_camera(game);
  close_curtain(game);
  game.audio.set_gain(music.voice(), 0, kLeavingFadeMs);
  // Otherwise a song that fell due now would fade in while the old one fades out.
  disarm(kNextSong);
  arm(kLeave, kCurtainFrames);
}

void MapController::describe(Fields& fields) {
  Island::describe(fields);
  fields.add("winmap", winmap);
  fields.add("losemap", losemap);
  fields.add("speechturn", speechturn);
  fields.add("dosave", dosave);
  fields.add("savegame", savegame_);
  fields.show("aiinlevel", 0);
  drag_.describe(fields);
  music.describe(fields);
}

}  // namespace oozeholm
