/*
 * Fills the bottom bar with the commands of the selected town, plot, building or mine, and swaps
 * them when the list changes. Every opening goes through lay_out, which clears the old bar first
 * and places buttons from the right.
 */
#include "map/menus/bottom_bar.h"

#include "core/game.h"
#include "map/menus/commands.h"
#include "map/menus/share_button.h"
#include "map/menus/unit_buying.h"
#include "towns/sprites.h"

namespace oozeholm {
namespace {

/// The corners around the plot whose build buttons are open.
class PlotMarker final : public Instance {
 public:
  void create(Game&) override {
    sprite = &spr_build_here_selected;
    image_speed = 0.2;
    depth = -y;
  }
  std::string type_name() const override { return "obj_build_here_selected"; }
};

/// The number of slots that it fills.
int lay_out(Game& game, Instance& subject, std::vector<Command> commands) {
  close_bottom_bar(game);
  int slot = 0;
  for (Command& command : commands) {
    game.room.create_in_view<BarButton>(bar_slot(slot++), subject, std::move(command));
  }
  return slot;
}

// Compares names in order, and the length of the lists. Changed prices or notes do not count, so
// an armed button is not replaced merely because its offer changed.
bool bar_shows(const Game& game, const std::vector<Command>& commands) {
  auto command = commands.begin();
  for (const BarButton& button : game.room.all<BarButton>()) {
    if (command == commands.end() || command++->name != button.command().name) return false;
  }
  return command == commands.end();
}

}  // namespace

void open_town_buttons(Game& game, Town& town) {
  // The slot count is also the next free slot: a town's five commands fill 0 to 4, and the share
  // button goes to 5, at x = 450.
  game.room.create_in_view<ShareButton>(bar_slot(lay_out(game, town, commands_for(town))), town);
}

void open_buttons_of(Game& game, PlotObject& thing) {
  lay_out(game, thing, commands_for(thing));
  if (dynamic_cast<PlotIcon*>(&thing)) {
    // Must follow lay_out, which removes all plot markers.
    game.room.create<PlotMarker>(thing.position() + kBuildingOffset);
  }
  if (auto* building = dynamic_cast<ArmyBuilding*>(&thing); building && building->finished()) {
    note_spending_money(game, *building);
  }
}

void keep_bottom_bar_current(Game& game) {
  const BarButton* button = game.room.first<BarButton>();
  auto* workplace = button ? dynamic_cast<Workplace*>(button->subject()) : nullptr;
  if (workplace && !bar_shows(game, commands_for(*workplace))) open_buttons_of(game, *workplace);
}

void close_bottom_bar(Game& game) {
  game.room.destroy_all<BarButton>();
  game.room.destroy_all<PlotMarker>();
  game.room.destroy_all<UnitOrder>();
}

}  // namespace oozeholm
