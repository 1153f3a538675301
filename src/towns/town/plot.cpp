/*
 * Holds what plot objects share and runs the icon of a free plot. Each frame the icon decides
 * whether the player can build here, and creates or destroys a separate sign to match. The icon
 * itself has a blank sprite, and the sign is what the player sees.
 */
#include "towns/town/plot.h"

#include "core/game.h"
#include "platform/fields.h"
#include "towns/depths.h"
#include "towns/sprites.h"
#include "towns/territory.h"
#include "towns/town/camp.h"
#include "towns/town/town.h"
#include "towns/trees.h"

namespace oozeholm {
namespace {

constexpr double kMarkSpeed = 0.25;  // sprite frames a frame

}  // namespace

void PlotObject::describe(Fields& fields) {
  fields.add("linkedtotown", linkedtotown, kNoTerritory, kMostTerritories);
  fields.add("totalbuildingplots", totalbuildingplots);
  fields.add("plot", plot);
  fields.add("treezone", treezone, 0, kMostTreeZones);
  fields.add("availableresourcesonplot", availableresourcesonplot);
  fields.add("selected", selected);
  fields.add("infoselected", infoselected);
}

void PlotIconDepth::create(Game&) {
  sprite = &spr_build_here_mark;
  image_speed = kMarkSpeed;
  depth = -y;
}

PlotIcon::PlotIcon() {
  sprite = &spr_build_here_locationblank;
  depth = kGroundDepth;
}

void PlotIcon::step(Game& game) {
  // Only a green plot with a town is judged afresh. Elsewhere `clickable` keeps its last value,
  // which is why the sign below also asks for the owner.
  if (owner == Clan::kGreen) {
    if (const Town* town = town_of(game, linkedtotown)) {
      // A town that cannot pay for the cheapest building can pay for none, so one price settles
      // it.
      clickable = town->can_pay(kCheapestBuilding) && !under_camp(game);
    }
  }
  show_companion(game, owner == Clan::kGreen && clickable);
}

void PlotIcon::destroy(Game& game) { show_companion(game, false); }

// Does not ask whether the camp is already falling.
bool PlotIcon::under_camp(const Game& game) const {
  return game.room.all<Camp>().touching(*this) != nullptr;
}

// Safe to repeat every frame, since it acts only when the wish and the handle disagree.
// `companion_` is not reset after the sign is destroyed, so this relies on the handle then testing
// false.
void PlotIcon::show_companion(Game& game, bool shown) {
  if (shown && !companion_) {
    // The sign stands where the building would, 14 pixels below the icon, and takes its depth from
    // that place.
    companion_ = game.room.create<PlotIconDepth>(position() + kBuildingOffset);
  } else if (!shown && companion_) {
    game.room.destroy(*companion_);
  }
}

void PlotIcon::describe(Fields& fields) {
  PlotObject::describe(fields);
  describe_owner(fields, owner);
  fields.add("clickable", clickable);
}

}  // namespace oozeholm
