/*
 * Sets the visibility of the island's objects from the view's box, grown by a margin for each
 * group of types. The test uses an object's position alone, so the margin must cover what its
 * picture extends beyond that point. Selected things are exempt.
 */
#include "map/controller/culling.h"

#include "core/game.h"
#include "ground/scenery.h"
#include "towns/army.h"
#include "towns/buildings/workplace.h"
#include "towns/town/camp.h"
#include "towns/town/sharing.h"
#include "towns/trees.h"
#include "towns/workers/worker.h"

namespace oozeholm {
namespace {

// Pixels around the view.
constexpr double kMargin = 64;
constexpr double kArrowMargin = 100;
constexpr double kTownMargin = 300;

/// What the player has selected stays, wherever it is.
bool always_shown(const Army& army) { return army.selected && army.clan == Clan::kGreen; }
bool always_shown(const Town& town) { return town.selected; }
bool always_shown(const PlotObject& thing) { return thing.infoselected; }
bool always_shown(const Camp&) { return false; }
// The fallback for the remaining types. An overload for a closer base class wins over this one, so
// what derives from `PlotObject` still follows its own selection.
bool always_shown(const Instance&) { return false; }

template <class... Types>
void cull_beyond(Room& room, double margin) {
  const Box near = room.view_box().grown(margin);
  // Runs once for each listed type, so that the overload of `always_shown` is chosen by that type
  // and not by a common base.
  const auto cull_each = [&](auto instances) {
    for (auto& each : instances)
      each.visible = near.contains(each.position()) || always_shown(each);
  };
  (cull_each(room.all<Types>()), ...);
}

}  // namespace

void cull_island(Game& game) {
  cull_beyond<Tree, Army, Worker, Workplace, WarningSymbol, PlotIcon, PlotIconDepth, Camp, SeaLife,
              SmokePuff, CulledExtra>(game.room, kMargin);
  cull_beyond<Town>(game.room, kTownMargin);
  cull_beyond<SharingArrow>(game.room, kArrowMargin);
}

}  // namespace oozeholm
