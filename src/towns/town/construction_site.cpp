/*
 * Carries a town's building work from the order to the finished result. `begin_work` charges the
 * town, raises the ordered figure and creates a site; the site advances each frame, and `finish`
 * raises the figure for what stands. So `predictedtownlevel`, `watchtower` and `gatewall` run
 * ahead of `townlevel`, `drawwatchtower` and `drawgatewall` while work is under way. A site keeps
 * no link to its town but looks up the nearest one each time.
 */
#include "towns/town/construction_site.h"

#include <algorithm>
#include <cstdlib>

#include "core/game.h"
#include "core/particles.h"
#include "platform/fields.h"
#include "towns/depths.h"
#include "towns/island.h"
#include "towns/running_state.h"
#include "towns/sprites.h"
#include "towns/town/defences.h"

namespace oozeholm {
namespace {

// Both tables are indexed by `TownWork`, so their entries must keep its order.
constexpr PerTownWork<std::string_view> kTypeNames{
    {"obj_housebeingbuilt", "obj_watchtowerbeingbuilt", "obj_gatewallbeingbuilt"}};
constexpr PerTownWork<const Sprite*> kSprites{
    {&spr_housebeingbuilt, &spr_map_watchtowerbeingbuilt, &spr_map_gatewallbeingbuilt}};

}  // namespace

void ConstructionSite::create(Game& game) {
  sprite = kSprites[work];
  // `step` advances `image_index` itself, and a speed of its own would finish the work early.
  image_speed = 0;
  depth = kDefenceSiteDepth;
  const Town* town = game.room.all<Town>().nearest(position());
  if (!town) return;
  palette = palette_of(town->owner);
  if (work == TownWork::kHouse) depth = y > town->y ? kFrontHouseSiteDepth : kRearHouseSiteDepth;
  // `gatewall` is true from the moment the wall is ordered, so this also applies while the wall is
  // still going up. The first tower stands right of the town and the second left, which picks the
  // sprite.
  if (work == TownWork::kWatchtower && town->gatewall) {
    sprite = x > town->x ? &spr_map_watchtowerbeingbuilt1 : &spr_map_watchtowerbeingbuilt2;
  }
}

void ConstructionSite::step(Game& game) {
  Town* town = game.room.all<Town>().nearest(position());
  if (!town) return;
  // Comes before the pause check, so a change of owner recolours the site even on a paused map.
  palette = palette_of(town->owner);
  if (!beingcreated || map_paused(game)) return;

  // Spreads the sprite's frames over the duration of the work: 10 sprite frames over 200 game
  // frames would add 0.05 each time. The finish would then come at 9.975, which a sum of 9.9999
  // passes and the 9.95 of the frame before does not.
  const double progress = static_cast<double>(sprite->frames) / kTownWorkFrames[work];
  image_index += progress;
  // Half a frame's progress covers what the sum has lost to rounding.
  if (image_index + progress / 2 >= sprite->frames) finish(game, *town);
}

void ConstructionSite::finish(Game& game, Town& town) {
  switch (work) {
    case TownWork::kHouse:
      town.townlevel = std::min(town.townlevel + 1, kHighestTownLevel);
      break;
    case TownWork::kWatchtower:
      town.drawwatchtower = std::min(town.drawwatchtower + 1, kMostWatchtowers);
      break;
    case TownWork::kGatewall:
      town.drawgatewall = true;
      break;
    case TownWork::kCount:
      // kCount is no kind of work.
      std::abort();
  }
  if (town.owner == Clan::kGreen) {
    star_effect(game, position(), ParticleSize::kSmall);
    arm_objective_check(game);
  }
  game.room.destroy(*this);
}

std::string ConstructionSite::type_name() const { return std::string(kTypeNames[work]); }

void ConstructionSite::describe(Fields& fields) {
  fields.add("beingcreated", beingcreated);
  if (work == TownWork::kWatchtower) fields.add("tower", tower);
}

// Does not test whether the work is still possible, so the caller must know that the town has room
// for it. A third watchtower, for one, has no spot in the table.
void begin_work(Game& game, Town& town, TownWork work) {
  town.pay(kTownWorkCosts[work]);
  Point spot;
  int tower = 0;
  switch (work) {
    case TownWork::kHouse:
      spot = house_spot(++town.predictedtownlevel);
      break;
    case TownWork::kWatchtower:
      // Reads the spot before the count goes up: the first tower takes index 0 and becomes number
      // 1, the second takes index 1 and becomes number 2.
      spot = kTowerSpots.values.at(static_cast<std::size_t>(town.watchtower));
      tower = ++town.watchtower;
      break;
    case TownWork::kGatewall:
      town.gatewall = true;
      break;
    case TownWork::kCount:
      // kCount is no kind of work.
      std::abort();
  }
  game.room.create<ConstructionSite>(town.position() + spot, work, tower);
}

}  // namespace oozeholm
