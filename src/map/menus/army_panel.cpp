/*
 * Opens, draws and closes the panel for a selected army, along with the icon that marks an idle
 * army of the player. open_army_panel creates both, and each then watches the army through a
 * handle and removes itself in end_step once its reason to be there has gone. close_army_panel
 * removes them from outside. Drawing reads the army directly, so sizes and unit counts are current
 * in each frame.
 */
#include "map/menus/army_panel.h"

#include "core/art/fonts.h"
#include "core/game.h"
#include "map/menus/icons.h"
#include "map/sprites.h"

namespace oozeholm {
namespace {

constexpr Point kPanelPlace{600, 636};
constexpr Point kSnoozeOffset{26, -34};

// Around the panel's middle.
constexpr Point kTitlePlace{-356, -36};
constexpr Point kSizePlace{-148, -36};
constexpr Point kRemarkPlace{360, -36};
constexpr Point kFirstUnitPlace{-322, 17};
constexpr double kUnitSpacing = 92;

constexpr Font kRemarkFont{Typeface::kSentence, 15};

constexpr PerClan<const char*> kTitles{
    {"Your army", "Grey army", "Red army", "Blue army", "Yellow army"}};

// The player's own army and a grey one are settled first, so a king is looked for only in an army
// of a rival clan.
const char* remark_on(const Army& army) {
  if (army.clan == Clan::kGreen) return "Tap the map to march. Tap the army to let it go.";
  if (army.clan == Clan::kGrey) return "It guards this place, and never leaves it.";
  return army.has_king() ? "Beat this king, and his whole clan falls." : "An army of a rival clan.";
}

class SnoozeIcon final : public Instance {
 public:
  explicit SnoozeIcon(Army& army) : army_(army) {
    sprite = &spr_snoozeicon;
    image_speed = 0.08;
    depth = MapMenu::kDepth + 1;
  }

  void end_step(Game& game) override {
    // The handle is tested before it is followed, as the army may be gone. Markers mean that the
    // army has orders, so it no longer dozes.
    if (!army_ || !army_->selected || army_->markers > 0) game.room.destroy(*this);
  }
  std::string type_name() const override { return "obj_snoozeicon"; }

 private:
  Handle<Army> army_;
};

}  // namespace

// The clan is copied out of the army because the type name and close_army_panel still need it when
// the handle is empty.
ArmyPanel::ArmyPanel(Army& army) : MapMenu(spr_armyselectedmenu), clan(army.clan), army_(army) {
  palette = palette_of(clan);
}

// An army that still exists but is no longer selected closes the panel without touching
// allselected.
void ArmyPanel::end_step(Game& game) {
  if (army_ && army_->selected) return;
  // Nothing else would, and the island would take no more selections.
  if (!army_) game.globals.allselected = false;
  game.room.destroy(*this);
}

void ArmyPanel::draw_end(const Game&, Canvas& canvas) const {
  if (!army_) return;
  draw_self(canvas);
  canvas.text(unitcountfont, kTitles[clan], position() + kTitlePlace,
              {.horizontal = Align::kStart});
  canvas.text(resourcefont, "Size " + out_of(army_->size(), kFullArmySize), position() + kSizePlace,
              {.horizontal = Align::kStart, .colour = kGold});
  canvas.text(kRemarkFont, remark_on(*army_), position() + kRemarkPlace,
              {.horizontal = Align::kEnd, .colour = kLabelColour});
  // Every kind of unit has its column, even with a count of 0, so a kind keeps its place from army
  // to army: -322, -230, -138 and so on.
  Point at = position() + kFirstUnitPlace;
  for (const UnitKind kind : kUnitKinds) {
    draw_unit(canvas, kind, at);
    at.x += kUnitSpacing;
  }
}

void ArmyPanel::draw_unit(Canvas& canvas, UnitKind kind, Point at) const {
  const int count = army_->units[kind];
  const double alpha = count > 0 ? 1 : 0.45;
  const Style look{.tint = count > 0 ? kWhite : rgb(0x6c6486), .palette = palette};
  icon_of(kind).draw(canvas, Box::centred(at + Point{-16, -8}, {48, 46}), look);
  canvas.text(unitcountfont, std::to_string(count), at + Point{25, -3}, {.alpha = alpha});
  canvas.text(kLabelFont, kUnitTitles[kind], at + Point{0, 23},
              {.colour = kLabelColour, .alpha = alpha});
}

void open_army_panel(Game& game, Army& army) {
  game.room.create_in_view<ArmyPanel>(kPanelPlace, army);
  if (army.clan == Clan::kGreen && army.markers == 0) {
    // Placed in the room beside the army, not in the view like the panel. The place is worked out
    // once and does not follow the army.
    game.room.create<SnoozeIcon>(army.position() + kSnoozeOffset, army);
  }
}

// Only panels of the given clan go, but snooze icons go whatever the clan.
void close_army_panel(Game& game, Clan clan) {
  for (ArmyPanel& panel : game.room.all<ArmyPanel>()) {
    if (panel.clan == clan) game.room.destroy(panel);
  }
  game.room.destroy_all<SnoozeIcon>();
}

}  // namespace oozeholm
