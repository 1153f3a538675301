/*
 * Turns a press into a selection, and clears selections again. select_at first wipes the
 * territory, the buttons and the workers and settles which armies stay selected; only then does it
 * pick an army, the player's territory under the tap, and one thing inside it. `allselected` is
 * the shared sign that an army is selected: while it is set, a tap picks neither another army nor
 * a thing in the territory. The other marks live on the instances, so the functions search the
 * room for them.
 */
#include "map/controller/selection.h"

#include "core/game.h"
#include "core/sounds.h"
#include "map/controller/map_camera.h"
#include "map/menus/army_panel.h"
#include "map/menus/bottom_bar.h"
#include "map/menus/town_tab.h"
#include "towns/buildings/building.h"
#include "towns/running_state.h"
#include "towns/territory.h"
#include "towns/town/town.h"
#include "towns/workers/worker.h"

namespace oozeholm {
namespace {

/// Where armies overlap, the first of these clans is the one that a tap selects.
constexpr std::array kArmyPrecedence{Clan::kGreen, Clan::kRed, Clan::kBlue, Clan::kYellow,
                                     Clan::kGrey};
/// From the touch to the point by which the nearest of a clan's armies is chosen.
constexpr Point kArmyAim{0, -18};
/// Frames before a newly selected army takes orders.
constexpr int kSelectionFrames = 2;

constexpr auto kSelected = [](const auto& each) { return each.selected; };

// ---- Clearing ----

void clear_territory(Game& game) {
  close_town_tab(game);
  for (Town& town : game.room.all<Town>()) {
    // A town that has just been lost already shows its captor's colour.
    if (town.selected && town.owner == Clan::kGreen) show_selection(game, town.linkedtotown, false);
    town.selected = town.infoselected = false;
  }
  for (PlotObject& thing : game.room.all<PlotObject>()) thing.selected = thing.infoselected = false;
}

void deselect(Game& game, Army& army) {
  army.selected = army.dbclick = army.pathchange = false;
  close_army_panel(game, army.clan);
}

void deselect_armies_and_workers(Game& game) {
  deselect_workers(game);
  for (Army& army : game.room.all<Army>().where(kSelected)) {
    deselect(game, army);
    // Falls only if a selected army was found. After a tap has deselected the player's army, the
    // flag outlasts the army's own mark until the timer ends, and return_to_town stops on it.
    game.globals.allselected = false;
  }
}

void deselect_armies_by_tap(Game& game, Point tap) {
  for (Army& army : game.room.all<Army>().where(kSelected)) {
    // An army of another clan loses its selection wherever the tap lands. The flag falls at once,
    // so the same tap can go on to select an army.
    if (army.clan != Clan::kGreen) {
      deselect(game, army);
      game.globals.allselected = false;
    } else if (army.box().contains(tap)) {
      deselect(game, army);
      // `allselected` lasts until then, so that this tap selects nothing else.
      army.arm(Army::kEndDeselection, 1);
    }
  }
}

// ---- Selecting ----

void select_army(Game& game, Army& army) {
  play(game, kPlayClick);
  army.selected = game.globals.allselected = true;
  if (army.clan == Clan::kGreen) {
    army.arm(Army::kEndSelection, kSelectionFrames);
    army.dbclick = false;
    if (army.markers > 0) army.pathchange = true;
  }
  open_army_panel(game, army);
}

void select_army_at(Game& game, Point tap) {
  for (const Clan clan : kArmyPrecedence) {
    const auto armies = game.room.all<Army>(clan);
    // The flag is tested anew for each clan, so at most one army is selected, and none if one was
    // kept from before. A touch at (200, 300) that hits an army of the clan takes the one of that
    // clan nearest to (200, 282).
    if (!game.globals.allselected && armies.at(tap)) {
      select_army(game, *armies.nearest(tap + kArmyAim));
    }
  }
}

void select_town(Game& game, Town& town) {
  town.infoselected = true;
  open_town_buttons(game, town);
}

void select_territory(Game& game, Town& town) {
  town.selected = true;
  show_selection(game, town.linkedtotown, true);
  open_town_tab(game, town);
}

// Icons answer by `clickable`, and buildings only if they are the player's and not being sold.
// Other plot objects always take taps.
bool takes_taps(const PlotObject& thing) {
  if (const auto* icon = dynamic_cast<const PlotIcon*>(&thing)) return icon->clickable;
  const auto* building = dynamic_cast<const Building*>(&thing);
  return !building || (building->owner == Clan::kGreen && !building->beingsold);
}

/// Only one thing, so that two rows of buttons never lie on each other.
void select_in_territory(Game& game, Town& town, Point tap) {
  const auto is_hit = [&](const Instance& each) { return each.box().contains(tap); };
  const auto is_ours = [](const Worker& worker) { return worker.clan == Clan::kGreen; };
  Room& room = game.room;
  // The order settles overlaps: the town, then plot objects, then the player's workers. A tap that
  // hits none of them returns before the click is played.
  if (is_hit(town)) {
    select_town(game, town);
  } else if (auto* thing = room.all<PlotObject>().where(is_hit).where(takes_taps).nearest(tap)) {
    select_thing(game, *thing);
  } else if (auto* worker = room.all<Worker>().where(is_ours).where(is_hit).nearest(tap)) {
    select_worker(game, *worker);
  } else {
    return;
  }
  play(game, kPlayClick);
}

}  // namespace

std::optional<Point> map_tap(const Game& game) {
  const auto press = game.press();
  const bool ignored =
      !press || game.globals.dontdeselect || battle_pending(game) || menu_covers(game, *press);
  return ignored ? std::nullopt : press;
}

void select_at(Game& game, Point tap) {
  clear_territory(game);
  close_bottom_bar(game);
  deselect_workers(game);
  // Must run before the picking below, because it settles whether `allselected` still bars this
  // tap from selecting an army.
  deselect_armies_by_tap(game, tap);

  select_army_at(game, tap);
  Town* town = town_of(game, territory_at(game, tap));
  if (!town || town->owner != Clan::kGreen) return;
  select_territory(game, *town);
  // With an army selected, the territory still opens its tab, but the town, things and workers in
  // it are left alone.
  if (!game.globals.allselected) select_in_territory(game, *town, tap);
}

void select_thing(Game& game, PlotObject& thing) {
  // Leaves earlier marks in place; select_at has cleared them before it gets here.
  thing.selected = true;
  highlight_plot_slot(game, thing.plot);
  open_buttons_of(game, thing);
}

void deselect_thing(Game& game, PlotObject& thing) {
  thing.selected = false;
  highlight_plot_slot(game, kNoPlot);
  close_bottom_bar(game);
}

void return_to_town(Game& game) {
  deselect_armies_and_workers(game);
  if (game.globals.allselected) return;
  for (Town& town : game.room.all<Town>()) town.infoselected = false;
  for (PlotObject& thing : game.room.all<PlotObject>()) thing.selected = false;
  close_bottom_bar(game);
  highlight_plot_slot(game, kNoPlot);
  // Nothing above touches the `selected` mark of a town, so it still tells where to return.
  for (Town& town : game.room.all<Town>().where(kSelected)) {
    game.room.create<CameraGlide>(town.position());
    select_town(game, town);
  }
}

void deselect_all(Game& game) {
  clear_territory(game);
  deselect_armies_and_workers(game);
  close_bottom_bar(game);
}

}  // namespace oozeholm
