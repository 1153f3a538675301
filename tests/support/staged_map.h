// The map's controller over a bare island of two territories, in any island room.
#pragma once

#include "map/controller/map_controller.h"
#include "support/test_game.h"
#include "towns/makers.h"

namespace oozeholm {

/// The player's town has four free plots, of which the first has trees, a mine on the fifth, and an
/// army beside it. The linked town to the east is red, and so is the army there.
class StagedMap : public TestGame {
 public:
  static constexpr Size kRoomSize{2600, 1800};
  /// In the player's territory, with nothing on it.
  static constexpr Point kOpenGround{760, 760};

  /// Makes the hooks of the island's controller, once the rest of the island is up.
  using HookMaker = std::function<IslandHooks(Game&)>;

  /// The island is up, and no frame has run. It is neither saved nor continued, but a Conquest
  /// island reads and writes its settings, as the king's opening asks of them.
  explicit StagedMap(const TempDir& files, int level = kConquestLevel);
  StagedMap(const TempDir& files, int level, IslandHooks hooks);
  StagedMap(const TempDir& files, int level, HookMaker hooks);

  /// Runs to the start of play, and skips whatever the king has to say.
  void start_playing();

  MapController& map() { return *room.first<MapController>(); }
  Town& home() { return *town_of(*this, 1); }
  Town& neighbour() { return *town_of(*this, 2); }
  PlotIcon& plot(int number);
  Army& army(Clan clan);

  /// The first active instance of a flat type name, or null.
  Instance* find(std::string_view type);
  /// Taps that instance, which must exist.
  void tap_named(std::string_view type, int times = 1);
  /// The type names of the bottom bar's buttons, in creation order.
  std::vector<std::string> bar() const;
};

}  // namespace oozeholm
