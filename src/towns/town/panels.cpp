#include "towns/town/panels.h"

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "towns/sprites.h"

namespace oozeholm {
namespace {

/// At full size a building would stick out of its place in a panel.
constexpr double kPreviewScale = 0.8;

/// The small words beside figures.
constexpr Font kWordFont{Typeface::kSentence, 13};
constexpr Colour kWordColour = rgb(0xe3d6f2);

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
  /// An upright stroke, as long as a sprite is wide times `length`.
  void divider(const Sprite& stroke, Point at, double length) const {
    canvas_.sprite(stroke, 0, anchor_ + at, {.xscale = length, .angle = 90, .alpha = 0.3});
  }
  /// Centred.
  void figure(int number, Point at) const {
    canvas_.text(resourcefont, std::to_string(number), anchor_ + at);
  }
  void text(const Font& font, std::string words, Point at, const TextStyle& style) const {
    canvas_.text(font, std::move(words), anchor_ + at, style);
  }

 private:
  Canvas& canvas_;
  Point anchor_;
};

/// A column of two rows, a pile and its figure each, under the word "need". `word` is the
/// middle of that word. A figure that the town cannot pay is red.
void draw_need(const Panel& panel, const Town* town, Cost cost, Point word) {
  constexpr double kFirstRow = 26;
  constexpr double kRowSpacing = 27;
  constexpr double kPileX = -16;
  constexpr double kFigureEnd = 27;
  panel.text(kWordFont, "need", word, {.colour = kWordColour});
  const struct {
    const Sprite* pile;
    int amount;
    Cost alone;
  } rows[]{{&spr_townslimefood, cost.food, {cost.food, 0}},
           {&spr_townslimeresources_wood, cost.resources, {0, cost.resources}}};
  Point row = word + Point{0, kFirstRow};
  for (const auto& each : rows) {
    panel.picture({each.pile, row + Point{kPileX, 0}, 0, 0.85});
    const bool lacking = town && !town->can_pay(each.alone);
    panel.text(resourcefont, std::to_string(each.amount), row + Point{kFigureEnd, 0},
               {.horizontal = Align::kEnd, .colour = lacking ? kLossRed : kWhite});
    row.y += kRowSpacing;
  }
}

/// A green word before what the work or the building brings: "+", or what kind of gain it is.
void draw_gain(const Panel& panel, const Piece& gain, std::string word = "+") {
  constexpr Point kWordEnd{-18, 0};
  panel.text(resourcefont, std::move(word), gain.at + kWordEnd,
             {.horizontal = Align::kEnd, .colour = kGainGreen});
  panel.picture(gain);
}

// ---- The town panel, in view coordinates ----

constexpr Point kHouseRow{1038, 604};
/// The levels whose houses stand in the row, from back to front.
constexpr int kHouseOrder[]{4, 5, 1, 2, 3, 6, 7};
constexpr Point kTownNeedWord{1164, 591};

struct WorkPreview {
  Piece picture;
  Piece gain;
  const char* gain_word;
};

/// Right of its word, which is longer than the house's plus.
constexpr Piece kDefendingArcher{&spr_archeryarcherslimelarge, {1150, 670}, 0, 0.85};
constexpr PerTownWork<WorkPreview> kWorkPreviews{{
    {{&spr_addhouse, {1106, 612}, 0, 0.8}, {&spr_townaddhouseaddon, {1114, 672}, 0, 0.8}, "+"},
    {{&spr_watchtower, {1106, 610}, 0, 0.85}, kDefendingArcher, "+def"},
    {{&spr_gatewall, {1106, 614}, 0, 0.75}, kDefendingArcher, "+def"},
}};

/// Between the town's people and the preview.
constexpr Point kDividerPlace{1072, 646};
constexpr double kDividerLength = 1.8;

void draw_work_preview(const Panel& panel, const Town& town, TownWork work) {
  const WorkPreview& preview = kWorkPreviews[work];
  panel.divider(spr_resourceline, kDividerPlace, kDividerLength);
  panel.picture(preview.picture);
  draw_gain(panel, preview.gain, preview.gain_word);
  draw_need(panel, &town, kTownWorkCosts[work], kTownNeedWord);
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

constexpr Point kPlotNeedWord{1166, -34};

struct BuildingPreview {
  Piece picture;
  Piece addon;
  Piece yield;
};

constexpr PerBuildingKind<BuildingPreview> kBuildingPreviews{{
    {{&spr_farm, {1100, -12}, kFarmRipe}, {}, {&spr_townslimefood, {1104, 30}}},
    {{&spr_wood_camp, {1092, -14}},
     {&spr_wood_camp_logaddon, {1118, -11}, 2},
     {&spr_townslimeresources_wood, {1104, 30}}},
    {{&spr_purchasemarketbuttonaddon, {1100, -14}}, {}, {&spr_coin, {1104, 30}}},
    {{&spr_shrine, {1100, 2}}, {}, {&spr_map_battlecards, {1104, 30}, 0, 0.8}},
    {{&spr_barracks, {1100, -16}}, {}, {&spr_barracksmediumslimelarge, {1106, 27}, 0, 0.8}},
    {{&spr_archery, {1100, -16}}, {}, {&spr_archeryarcherslimelarge, {1106, 27}, 0, 0.8}},
}};

void draw_building_preview(const Panel& panel, const Town* town, BuildingKind kind) {
  const BuildingPreview& preview = kBuildingPreviews[kind];
  for (Piece piece : {preview.picture, preview.addon}) {
    piece.scale = kPreviewScale;
    panel.picture(piece);
  }
  draw_gain(panel, preview.yield);
  draw_need(panel, town, kBuildingCosts[kind], kPlotNeedWord);
}

}  // namespace

void draw_town_panel(const Town& town, std::optional<TownWork> armed, Canvas& canvas) {
  const Panel panel(canvas, {});
  for (const int level : kHouseOrder) {
    if (level <= town.townlevel) panel.picture({&spr_house, kHouseRow + house_spot(level)});
  }
  if (armed) {
    draw_work_preview(panel, town, *armed);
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
    draw_building_preview(panel, town_of(game, icon.linkedtotown), *armed);
  } else {
    panel.picture({&spr_buildplotfree, {slot.x, 0}});
  }
}

}  // namespace oozeholm
