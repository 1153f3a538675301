/*
 * Carries a building from the plot icon it replaces through construction and service to its sale,
 * when a fresh icon takes its place. The step inherited from `Workplace` calls `work` while there
 * are workers: their frames go into `buildtime` until `completebuilding` is set, and after that to
 * `produce`. `keep_up` then refreshes the picture and moves a sale along. The plot's fields and
 * `infoselected` pass from icon to building and back, so that they outlast the building.
 */
#include "towns/buildings/building.h"

#include <algorithm>

#include "core/game.h"
#include "core/particles.h"
#include "platform/fields.h"
#include "platform/full_array.h"
#include "towns/depths.h"
#include "towns/running_state.h"
#include "towns/sprites.h"
#include "towns/town/town.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

struct Looks {
  std::string_view type;
  const Sprite* finished;
  const Sprite* site;
};

constexpr PerBuildingKind<Looks> kLooks{{
    {"obj_map_{}farm", &spr_farm, &spr_farmbeingbuilt},
    {"obj_map_{}woodcamp", &spr_wood_camp, &spr_wood_campbeingbuilt},
    {"obj_map_{}market", &spr_market, &spr_marketbeingbuilt},
    {"obj_map_{}shrine", &spr_shrine, &spr_shrinebeingbuilt},
    {"obj_map_{}barracks", &spr_barracks, &spr_barracksbeingbuilt},
    {"obj_map_{}archery", &spr_archery, &spr_archerybeingbuilt},
}};

constexpr FullArray<Point, kMostWorkers> kYardSpots{{{-31, 17}, {31, 17}, {-6, 27}}};
/// An icon this many pixels from where a building expects it is still the building's.
constexpr double kPlotTolerance = 24;

}  // namespace

Building::Building(BuildingKind what, Clan clan) : kind(what) {
  join_group(kind);
  owner = clan;
  image_speed = 0;
}

void Building::create(Game& game) {
  if (owner != Clan::kGreen) take_plot_above(game);
  choose_picture();
}

void Building::timer(Game& game, int which) {
  if (which == kTakePlot) take_plot_above(game);
}

std::string Building::type_name() const { return with_clan_word(kLooks[kind].type, owner); }

// ---- Its plot ----

void Building::take_plot_above(Game& game) {
  // A building stands `kBuildingOffset` away from its icon, so taking the offset off gives the
  // place where the icon should be. The nearest icon may still belong to another plot, hence the
  // distance check.
  const Point above = position() - kBuildingOffset;
  PlotIcon* icon = game.room.all<PlotIcon>().nearest(above);
  if (icon && distance(icon->position(), above) <= kPlotTolerance) take_plot(game, *icon);
}

void Building::take_plot(Game& game, PlotIcon& icon) {
  move_to(icon.position() + kBuildingOffset);
  // All that the building needs is copied before the icon is destroyed.
  plot_fields() = icon.plot_fields();
  infoselected = icon.infoselected;
  game.room.destroy(icon);
}

void Building::give_plot_back(Game& game, Clan clan) {
  // Staff are dismissed while the building still has its crew and its link to the town, which
  // `dismiss_worker` needs to return them to the pool.
  dismiss_everyone(game);
  auto& icon = game.room.create<PlotIcon>(position() - kBuildingOffset);
  icon.plot_fields() = plot_fields();
  icon.owner = clan;
  icon.infoselected = infoselected;
  game.room.destroy(*this);
}

// ---- Construction, work and sale ----

bool Building::work(Game& game) {
  if (completebuilding) return produce(game);
  // Each frame adds one for every worker, so three build three times as fast as one. `complete`
  // clears what `put_in_work` leaves over.
  if (put_in_work(buildtime, kWorkToBuild)) {
    complete(game);
    if (owner == Clan::kGreen) star_effect(game, position(), ParticleSize::kMedium);
  }
  return true;
}

void Building::complete(Game& game) {
  completebuilding = true;
  buildtime = 0;
  // Meant for a site that is still unfinished, because each call counts the building in once more.
  // The sale takes that count back.
  if (Town* town = town_of(game, linkedtotown)) count_in(*town, 1);
  choose_picture();
}

void Building::keep_up(Game& game) {
  choose_picture();
  if (beingsold) carry_out_sale(game);
}

void Building::carry_out_sale(Game& game) {
  // Repeated in each frame of the sale, even on a paused map. Only the countdown below waits for
  // the map to run.
  dismiss_everyone(game);
  if (map_paused(game) || ++frames_on_sale_ < kSaleFrames) return;

  Town* town = town_of(game, linkedtotown);
  // An unfinished site earns the refund too, but was never counted in, so only a finished building
  // is counted out.
  if (town) town->earn(refund_for(kind));
  if (town && completebuilding) count_in(*town, -1);
  smoke_effect(game, position(), ParticleSize::kMedium);
  // Comes last because it destroys the building.
  give_plot_back(game, town ? town->owner : owner);
}

Task Building::task_of(const TownWorker& worker) const {
  if (completebuilding) return own_task(worker);
  return {position() + kYardSpots[worker.spot], position(), &spr_workerhammering};
}

Task Building::own_task(const TownWorker& worker) const {
  return {position() + kYardSpots[worker.spot], position(), &spr_workerwalking};
}

std::optional<Errand> Building::errand(const Town& town) const {
  return in_service() ? own_errand(town) : std::nullopt;
}

// ---- Drawing ----

void Building::choose_picture() {
  // Holding the work below `kWorkToBuild` keeps the stage within the site's frames. With 100 work
  // and 4 stages, for instance, 50 gives 50 * 4 / 100 = 2, and 100 is held at 99 and gives 3, not
  // 4.
  const int stage = std::clamp(buildtime, 0, kWorkToBuild - 1) * kBuildingStages / kWorkToBuild;
  sprite = completebuilding ? kLooks[kind].finished : kLooks[kind].site;
  image_index = completebuilding ? finished_frame() : stage;
  palette = palette_of(owner);
  depth = kBehindItsYard - y;
}

void Building::draw(const Game&, Canvas& canvas) const {
  draw_highlight(canvas);
  draw_body(canvas);
}

void Building::draw_highlight(Canvas& canvas) const {
  if (selected) canvas.sprite(spr_buildingselected, 0, position());
}

void Building::draw_body(Canvas& canvas) const {
  Style look = style();
  if (beingsold) {
    // Runs from 1 down to 0 over the sale. Halfway, at 0.5, the building has 0.65 of its height
    // and an alpha of 0.4.
    const double standing = 1 - static_cast<double>(frames_on_sale_) / kSaleFrames;
    look.yscale = 0.3 + 0.7 * standing;
    look.alpha = 0.2 + 0.4 * standing;
  }
  canvas.sprite(*sprite, image_index, position(), look);
  if (in_service()) draw_goods(canvas);
}

void Building::describe(Fields& fields) {
  Workplace::describe(fields);
  fields.add("beingsold", beingsold);
  fields.add("buildtime", buildtime);
  fields.add("completebuilding", completebuilding);
}

}  // namespace oozeholm
