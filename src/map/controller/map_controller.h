// The controller of an island: it brings the island up, and runs the camera, the music, the
// player's taps and the autosave.
#pragma once

#include <functional>

#include "core/camera.h"
#include "map/controller/map_music.h"
#include "towns/island.h"

namespace oozeholm {

/// The work on stored islands, which lies above the map and is handed to it.
struct IslandHooks {
  using Hook = std::function<void(Game&)>;

  /// In frame 2, while the trees are still instances.
  Hook restore_cut_trees = [](Game&) {};
  /// In frame 3: lays the save over the island, or prepares an island that starts afresh.
  Hook restore_world = [](Game&) {};
  Hook save_world = [](Game&) {};
  /// True only the first time it is asked of a Conquest island.
  std::function<bool(Game&)> take_new_island_flag = [](Game&) { return false; };
};

/// Made after everything else on its island, at the room's top left corner.
class MapController final : public Island {
 public:
  enum Timer {
    kCheckObjectives = kObjectiveCheckTimer,
    kPlantTrees = 1,
    kStartPlay = 2,
    kNextSong = 4,
    kRestore = 6,
    kLeave = 9,
    kHeadStart = 10,
    kDeselectAll = 11,
  };

  explicit MapController(IslandHooks hooks = {});

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  std::string type_name() const override { return "HUD_control_map"; }
  void describe(Fields& fields) override;

  /// Closes the curtain, and then goes to the level select. The island is saved first if it is
  /// one that is being saved.
  void leave(Game& game);
  /// The autosave is on, and no speech, battle or ending holds it back.
  bool may_save(const Game& game) const;
  /// True only the first time it is asked of a Conquest island.
  bool take_new_island_flag(Game& game) { return hooks_.take_new_island_flag(game); }
  /// How it saves its island, and brings it back.
  const IslandHooks& hooks() const { return hooks_; }

  int winmap = 1;       ///< The `winpoint` that wins the island.
  int losemap = 1;      ///< The `losepoint` that loses it.
  int speechturn = 0;   ///< The step of the king's advice.
  bool dosave = false;  ///< The autosave is on.
  MapMusic music;

 private:
  void make_sentinels(Game& game) const;
  void build_path_grid(Game& game, const Box& area);
  void count_toward_autosave(Game& game);

  IslandHooks hooks_;
  DragScroll drag_;
  int savegame_ = 0;  ///< Frames counted toward the next autosave.
};

}  // namespace oozeholm
