/*
 * Shows the selected territory as a tab for its town and a slot for each plot, up to kMostPlots.
 * open_town_tab creates them and marks the territory's plot objects as selected. From then on the
 * slots look up the thing on their plot at each drawing, and the tab ends the selection when the
 * town changes hands. What an armed bar button would build reaches both through previewed.
 */
#include "map/menus/town_tab.h"

#include "core/camera.h"
#include "core/game.h"
#include "core/sounds.h"
#include "map/controller/selection.h"
#include "map/menus/bar_button.h"
#include "map/menus/plot_summary.h"
#include "map/sprites.h"
#include "towns/running_state.h"
#include "towns/town/panels.h"

namespace oozeholm {
namespace {

/// What the armed button would build, if it is of this family.
template <class Kind>
std::optional<Kind> previewed(const Game& game) {
  // The first armed button with a preview of this family decides. Others are passed over, so the
  // tab can ask for town work and a slot for a building kind from the same bar.
  for (const BarButton& button : game.room.all<BarButton>()) {
    const Kind* kind = std::get_if<Kind>(&button.command().preview);
    if (kind && button.confirm) return *kind;
  }
  return std::nullopt;
}

class TownTab final : public MapMenu {
 public:
  explicit TownTab(Town& town) : MapMenu(spr_town_selected_menu), town_(town) {}

  // A pending battle and a lost town are dealt with before the press, so a tap in that frame does
  // nothing more here. A camera lock also makes the tab ignore taps.
  void step(Game& game) override {
    if (battle_pending(game)) return game.room.destroy(*this);
    if (town_->owner != Clan::kGreen) return deselect_all(game);
    if (!pressed(game) || game.room.exists<CameraLock>()) return;
    play(game, kPlayClick);
    return_to_town(game);
  }
  void draw_end(const Game& game, Canvas& canvas) const override {
    draw_self(canvas);
    draw_town_panel(*town_, previewed<TownWork>(game), canvas);
  }
  std::string type_name() const override { return "obj_town_selected_menu"; }
  std::string explanation() const override {
    return "Collectors: " + std::to_string(town_->slimeresourcecolletors) +
           ".  Free workers: " + std::to_string(town_->slimeworkers) +
           ".  Tap here to go to the town.";
  }

 private:
  Handle<Town> town_;
};

class PlotSlot final : public MapMenu {
 public:
  PlotSlot(int territory, int number)
      : MapMenu(spr_plot_menu), plot(number), territory_(territory) {}

  /// A building that is put up, and the plot that a sale leaves, join the selected territory.
  void end_step(Game& game) override {
    // Only ever sets the mark. A plain assignment would let each slot clear the marks that the
    // other slots had set.
    for (PlotObject& thing : game.room.all<PlotObject>()) thing.infoselected |= shows(thing);
  }
  void draw_end(const Game& game, Canvas& canvas) const override {
    draw_self(canvas);
    const auto is_shown = [this](const PlotObject& thing) { return shows(thing); };
    // A plot icon also passes as a PlotObject, so it is looked for first; otherwise it could get
    // the summary instead of the panel.
    if (const PlotIcon* icon = game.room.all<PlotIcon>().where(is_shown).first()) {
      draw_plot_panel(game, *icon, previewed<BuildingKind>(game), canvas);
    } else if (const PlotObject* thing = game.room.all<PlotObject>().where(is_shown).first()) {
      draw_plot_summary(*thing, position(), canvas);
    }
  }
  std::string type_name() const override { return "obj_town_plot_menu" + std::to_string(plot); }
  std::string explanation() const override { return "To use this plot, tap it on the map."; }

  // The lower depth brings the lit slot in front of its plain neighbours.
  void highlight(bool lit) {
    sprite = lit ? &spr_plot_menu_selected : &spr_plot_menu;
    depth = lit ? kDepth - 1 : kDepth;
  }

  const int plot;

 private:
  bool shows(const PlotObject& thing) const {
    // Plot numbers start again at 1 in each territory, so the number alone would match things
    // elsewhere.
    return thing.linkedtotown == territory_ && thing.plot == plot;
  }

  const int territory_;
};

}  // namespace

void open_town_tab(Game& game, Town& town) {
  // Counts from 1, which leaves kNoPlot (0) free to mean none.
  for (int plot = 1; plot <= std::min(town.totalbuildingplots, kMostPlots); ++plot) {
    game.room.create_in_view<PlotSlot>(plot_slot_centre(plot), town.linkedtotown, plot);
  }
  game.room.create_in_view<TownTab>(kTownTabPlace, town);
  for (PlotObject& thing : game.room.all<PlotObject>()) {
    // Assigned, not merged, so marks left on another territory's things are cleared.
    thing.infoselected = thing.linkedtotown == town.linkedtotown;
  }
}

void close_town_tab(Game& game) {
  game.room.destroy_all<TownTab>();
  game.room.destroy_all<PlotSlot>();
}

void highlight_plot_slot(Game& game, int plot) {
  // With kNoPlot no slot matches, and all become plain.
  for (PlotSlot& slot : game.room.all<PlotSlot>()) slot.highlight(slot.plot == plot);
}

}  // namespace oozeholm
