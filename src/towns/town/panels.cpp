#include "towns/town/panels.h"

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "towns/sprites.h"

namespace oozeholm {
namespace {

/// At full size a building would stick out of its place in a panel.
constexpr double kPreviewScale = 0.8;

/// A picture at an offset from a panel's anchor.
struct Piece {
  const Sprite* sprite = nullptr;
  Point at{};
  int frame = 0;
  double scale = 1;
};

/// Draws at offsets from a point of the view.
class Panel {
 public:
  Panel(Canvas& canvas, Point anchor) : canvas_(canvas), anchor_(canvas.in_view(anchor)) {}

  void picture(const Piece& piece, Clan clan = Clan::kGreen) const {
    if (!piece.sprite) return;
    canvas_.sprite(*piece.sprite, piece.frame, anchor_ + piece.at,
                   {.xscale = piece.scale, .yscale = piece.scale, .palette = palette_of(clan)});
  }
  /// From its top left corner.
  void label(std::string text, Point at, Colour colour = kWhite) const {
    canvas_.text(resourcefont, std::move(text), anchor_ + at,
                 {Align::kStart, Align::kStart, colour});
  }
  /// Centred.
  void figure(int number, Point at) const {
    canvas_.text(resourcefont, std::to_string(number), anchor_ + at);
  }

 private:
  Canvas& canvas_;
  Point anchor_;
};

/// `row` is the y of the food icon.
void draw_need(const Panel& panel, Cost cost, double row, double food_x = 1132) {
  panel.label("need", {1131, row - 47});
  panel.picture({&spr_townslimefood, {1178, row}});
  panel.label(std::to_string(cost.food), {food_x, row - 18});
  panel.picture({&spr_townslimeresources_wood, {1178, row + 27}});
  panel.label(std::to_string(cost.resources), {1132, row + 10});
}

// ---- The town panel, in view coordinates ----

constexpr Point kHouseRow{1038, 604};
/// The levels whose houses stand in the row, from back to front.
constexpr int kHouseOrder[]{4, 5, 1, 2, 3, 6, 7};
constexpr double kTownCostRow = 635;

struct WorkPreview {
  Piece picture;
  Piece archer;
  const char* gain;
  double food_x;
  Piece settlers;
};

constexpr Piece kDefendingArcher{&spr_archeryarcherslimelarge, {1098, 634}};
constexpr PerTownWork<WorkPreview> kWorkPreviews{{{
    {{&spr_addhouse, {1098, 610}}, {}, "+", 1132, {&spr_townaddhouseaddon, {1103, 667}}},
    {{&spr_watchtower, {1098, 604}}, kDefendingArcher, "+def", 1132, {}},
    {{&spr_gatewall, {1098, 597}, 0, kPreviewScale}, kDefendingArcher, "+def", 1135, {}},
}}};

void draw_work_preview(const Panel& panel, TownWork work) {
  const WorkPreview& preview = kWorkPreviews[work];
  panel.picture(preview.picture);
  panel.picture(preview.archer);
  panel.label(preview.gain, {1064, 655}, kGainGreen);
  draw_need(panel, kTownWorkCosts[work], kTownCostRow, preview.food_x);
  panel.picture(preview.settlers);
}

void draw_stocks(const Panel& panel, const Town& town) {
  panel.picture({&spr_townslimefood, {1098, 601}});
  panel.picture({&spr_townslimeresources_wood, {1150, 601}});
  panel.picture({&spr_townslimeresources_mine, {1172, 601}});
  panel.picture({&spr_resourceline, {1099, 647}});
  panel.picture({&spr_resourceline, {1160, 647}});
  panel.figure(kTownCapacity, {1098, 669});
  panel.figure(town.townslimefood.held, {1098, 628});
  panel.figure(kTownCapacity, {1160, 669});
  panel.figure(town.townslimeresources.held, {1160, 628});
}

// ---- The plot panel: x in view coordinates, y from the middle of the slot ----

struct BuildingPreview {
  Piece picture;
  Piece addon;
  Piece yield;
};

constexpr PerBuildingKind<BuildingPreview> kBuildingPreviews{{{
    {{&spr_farm, {1098, -16}, kFarmRipe}, {}, {&spr_townslimefood, {1099, 24}}},
    {{&spr_wood_camp, {1089, -19}},
     {&spr_wood_camp_logaddon, {1116, -16}, 2},
     {&spr_townslimeresources_wood, {1099, 24}}},
    {{&spr_purchasemarketbuttonaddon, {1098, -20}}, {}, {&spr_coin, {1099, 24}}},
    {{&spr_shrine, {1098, -1}}, {}, {&spr_map_battlecards, {1099, 24}}},
    {{&spr_barracks, {1098, -24}}, {}, {&spr_barracksmediumslimelarge, {1102, 17}}},
    {{&spr_archery, {1098, -24}}, {}, {&spr_archeryarcherslimelarge, {1102, 17}}},
}}};

void draw_building_preview(const Panel& panel, BuildingKind kind) {
  const BuildingPreview& preview = kBuildingPreviews[kind];
  for (Piece piece : {preview.picture, preview.addon}) {
    piece.scale = kPreviewScale;
    panel.picture(piece);
  }
  panel.label("+", {1064, 4}, kGainGreen);
  panel.picture(preview.yield);
  draw_need(panel, kBuildingCosts[kind], 0);
}

}  // namespace

void draw_town_panel(const Town& town, std::optional<TownWork> armed, Canvas& canvas) {
  const Panel panel(canvas, {});
  for (const int level : kHouseOrder) {
    if (level <= town.townlevel) panel.picture({&spr_house, kHouseRow + house_spot(level)});
  }
  if (armed) {
    draw_work_preview(panel, *armed);
  } else {
    draw_stocks(panel, town);
  }
  panel.figure(town.slimeworkers, {1017, 677});
  panel.figure(town.slimeresourcecolletors, {1017, 640});
  panel.picture({&spr_townslimecollectors, {1046, 640}});
  panel.picture({&spr_slimeworkersfree, {1047, 677}});
}

void draw_plot_panel(const Game& game, const PlotIcon& icon, std::optional<BuildingKind> armed,
                     Canvas& canvas) {
  if (icon.plot < 1 || icon.plot > kMostPlots) return;
  const Point slot = plot_slot_centre(icon.plot);
  const Panel panel(canvas, {0, slot.y});
  if (icon.under_camp(game)) {
    panel.picture({&spr_camp, {slot.x, 0}}, Clan::kGrey);
  } else if (icon.selected && armed) {
    draw_building_preview(panel, *armed);
  } else {
    panel.picture({&spr_buildplotfree, {slot.x, 0}});
  }
}

}  // namespace oozeholm
