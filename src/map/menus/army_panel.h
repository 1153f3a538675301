// The panel that lists the units of the selected army, of whatever clan.
#pragma once

#include "map/menus/menu.h"
#include "towns/army.h"

namespace oozeholm {

/// Closes when its army is gone or no longer selected.
class ArmyPanel final : public MapMenu {
 public:
  explicit ArmyPanel(Army& army);

  void end_step(Game& game) override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return with_clan_word("obj_{}armyselectedmenu", clan); }

  const Clan clan;

 private:
  void draw_unit(Canvas& canvas, UnitKind kind, Point at) const;

  Handle<Army> army_;
};

/// An army of the player that has no orders is also shown dozing.
void open_army_panel(Game& game, Army& army);
void close_army_panel(Game& game, Clan clan);

}  // namespace oozeholm
