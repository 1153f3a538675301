/*
 * Draws what a plot slot tells of the thing on its plot. draw_plot_summary picks the picture and,
 * for a workplace, adds a title and calls draw_figures, which stacks the lines that output_of
 * selects from the thing's type and state. Nothing is kept between calls, so each drawing shows
 * the present state.
 */
#include "map/menus/plot_summary.h"

#include <vector>

#include "core/art/fonts.h"
#include "map/menus/icons.h"
#include "map/sprites.h"
#include "platform/canvas.h"
#include "towns/buildings/farm.h"
#include "towns/buildings/market.h"
#include "towns/buildings/mine.h"
#include "towns/buildings/shrine.h"
#include "towns/buildings/wood_camp.h"

namespace oozeholm {
namespace {

// Around the slot's middle.
constexpr Box kPictureArea = Box::centred({-33, 11}, {60, 58});
constexpr Box kLonePictureArea = Box::centred({0, 0}, {110, 80});
constexpr Point kTitlePlace{0, -31};
constexpr Point kFiguresMiddle{10, 11};
constexpr double kFigureSpacing = 21;

struct Figure {
  const Sprite* icon;
  std::string text;
  // Turns the text red: a source has run out, or a place has no workers.
  bool alarming = false;
};

// Multiplies as long long, so that a large part does not overflow. The division drops the
// fraction, so 2 of 3 gives "66%". The whole must not be zero.
std::string percent(int part, int whole) { return std::to_string(100LL * part / whole) + "%"; }

Figure count(const Sprite& icon, int amount) { return {&icon, std::to_string(amount)}; }
Figure remainder(const Sprite& icon, int left) { return {&icon, std::to_string(left), left <= 0}; }

// The order of the cases matters. A mine is answered first, because the cast to a Building
// reference throws for a place that is not one. A sale or unfinished work then hides the goods.
std::vector<Figure> output_of(const Workplace& place) {
  if (const auto* mine = dynamic_cast<const Mine*>(&place)) {
    return {remainder(spr_townslimeresources_mine, mine->totalstartingslimeresources)};
  }
  const auto& building = dynamic_cast<const Building&>(place);
  if (building.beingsold) return {{&spr_saleglyph, "Sold"}};
  if (!building.finished()) {
    return {{&spr_build_here_mark, percent(building.buildtime, kWorkToBuild)}};
  }
  if (const auto* farm = dynamic_cast<const Farm*>(&place)) {
    return {remainder(spr_townslimefood, farm->totalstartingslimefood)};
  }
  if (const auto* camp = dynamic_cast<const WoodCamp*>(&place)) {
    return {count(spr_townslimeresources_wood, camp->slimeresources)};
  }
  if (const auto* market = dynamic_cast<const Market*>(&place)) {
    return {count(spr_townslimefood, market->slimefood),
            count(spr_townslimeresources_wood, market->slimeresources)};
  }
  if (const auto* shrine = dynamic_cast<const Shrine*>(&place)) {
    return {count(spr_townslimefood, shrine->slimefood),
            {&spr_map_battlecards, percent(shrine->addcardpoint, kFoodPerCard)}};
  }
  return {{&spr_swordsglyph, "Ready"}};
}

void draw_figures(const Workplace& place, Point slot, Canvas& canvas, const Style& look) {
  std::vector<Figure> figures = output_of(place);
  if (place.takes_workers()) {
    figures.insert(figures.begin(), {&spr_slimeworkersfree, out_of(place.staff(), kMostWorkers),
                                     place.staff() == 0});
  }
  Point at = slot + kFiguresMiddle;
  // Starts half the column's height above the middle, so that it stays centred: three figures
  // stand at -21, 0 and +21. The list must not be empty, or size() - 1 would wrap round; output_of
  // returns at least one figure.
  at.y -= kFigureSpacing * static_cast<double>(figures.size() - 1) / 2;
  for (const Figure& figure : figures) {
    icon_of(*figure.icon).draw(canvas, Box::centred(at, {22, 22}), look);
    canvas.text(captionfont, figure.text, at + Point{11, 0},
                {.horizontal = Align::kStart, .colour = figure.alarming ? kLossRed : kWhite});
    at.y += kFigureSpacing;
  }
}

}  // namespace

void draw_plot_summary(const PlotObject& thing, Point slot, Canvas& canvas) {
  const Style look{.palette = palette_of(Clan::kGreen)};
  const auto* building = dynamic_cast<const Building*>(&thing);
  const Icon picture = building ? icon_of(building->kind) : icon_of(*thing.sprite, thing.frame());
  const auto* place = dynamic_cast<const Workplace*>(&thing);
  // A thing that is no workplace has neither title nor figures, so its picture gets the middle of
  // the slot and a larger area.
  if (!place) return picture.draw(canvas, kLonePictureArea.moved(slot), look);

  picture.draw(canvas, kPictureArea.moved(slot), look);
  canvas.text(captionfont, building ? kBuildingTitles[building->kind] : "Mine", slot + kTitlePlace,
              {.colour = kGold});
  draw_figures(*place, slot, canvas, look);
}

}  // namespace oozeholm
