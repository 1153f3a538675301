// Buying units at a barracks or an archery range: the order, its bill and its buttons.
#pragma once

#include "map/menus/bar_button.h"
#include "map/menus/command.h"
#include "map/menus/menu.h"
#include "towns/army.h"
#include "towns/buildings/army_building.h"

namespace oozeholm {

/// The units that the player has picked, and the panel that lists them. Nothing is paid before the
/// order is placed. The island ignores taps while one exists. Its buttons take the place of the
/// building's, which it sets aside and gives back when it is placed or dropped; closed with the
/// bar, it takes them along.
class UnitOrder final : public MapMenu {
 public:
  explicit UnitOrder(ArmyBuilding& building);

  void create(Game& game) override;
  void step(Game& game) override;
  void destroy(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_unitscounterpoint"; }
  void describe(Fields& fields) override;

 private:
  Command kind_command(UnitKind kind);
  Command amount_command(int amount);
  Command confirm_command();
  Command cancel_command();

  /// What keeps these units from being bought here and now.
  std::optional<Obstacle> obstacle_to(const Game& game, const UnitCounts& units) const;
  /// How many more of the chosen kind can be ordered, up to `wanted`.
  int addable(const Game& game, int wanted) const;
  void place(Game& game);
  /// Gives the building's buttons back.
  void close(Game& game);
  void show_new_army(Game& game);

  void draw_units(const Game& game, Canvas& canvas) const;
  void draw_bill(const Game& game, Canvas& canvas) const;

  std::vector<Handle<BarButton>> set_aside_;
  Handle<ArmyBuilding> building_;
  const int territory_;
  const std::vector<UnitKind> kinds_;  ///< Those that are sold here.
  UnitKind chosen_;
  UnitCounts units_;
};

/// Takes the place of the building's buttons.
void open_unit_buying(Game& game, ArmyBuilding& building);

/// Whether an army of the player in the territory has room, or a new one may be raised.
bool can_take_recruits(const Game& game, int territory);

/// Sets the globals that tell what can be spent at the building.
void note_spending_money(Game& game, const ArmyBuilding& building);

}  // namespace oozeholm
