/*
 * Shows the player's standing in the bottom left corner of the map and sets up the HUD around it.
 * create_hud pauses the map, then creates the panel, a counter for each row of a constant table,
 * and the hint line. Counters store no figures: drawing one reads the globals through the function
 * in its row. The panel does store two numbers: the stars, read once at creation, and the towns
 * held, recounted in step and shown by draw_end.
 */
#include "map/hud/hud.h"

#include "core/art/common.h"
#include "core/art/fonts.h"
#include "core/game.h"
#include "map/hud/hint_strip.h"
#include "map/hud/map_buttons.h"
#include "map/menus/icons.h"
#include "map/sprites.h"
#include "platform/fields.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

constexpr Point kPanelPlace{102, 636};

// Around the panel's middle.
constexpr Box kFlagArea = Box::centred({65, -36}, {28, 28});
constexpr Point kLandsPlace{64, -14};
constexpr Point kLandsLabelPlace{64, 0};
constexpr Point kStarsMiddle{64, 24};
constexpr Point kStarsLabelPlace{64, 41};
constexpr double kStarSpacing = 16;
constexpr Font kSmallLabelFont{Typeface::kSentence, 11};

// The place is in the view, not around the panel's middle like the constants above. The figure is
// a plain function pointer, so its lambda must capture nothing and take what it needs from the
// globals.
struct CounterRow {
  const char* name;
  Point place;
  const Sprite* icon;
  const char* label;
  std::string (*figure)(const Globals&);
};

constexpr CounterRow kCounters[]{
    {"obj_map_battlecards",
     {27, 599},
     &spr_map_battlecards,
     "Cards",
     [](const Globals& globals) { return std::to_string(globals.cards[Clan::kGreen].total); }},
    {"obj_coins",
     {27, 636},
     &spr_coin,
     "Coins",
     [](const Globals& globals) { return std::to_string(globals.coins[Clan::kGreen]); }},
    {"obj_total_slime_armies",
     {27, 672},
     &spr_swordsglyph,
     "Armies",
     [](const Globals& globals) {
       return out_of(globals.currentarmycount[Clan::kGreen], globals.maxarmycount[Clan::kGreen]);
     }},
};

class Counter final : public MapMenu {
 public:
  // The base constructor has already run, so this lowers the depth it left and keeps the counters
  // apart from the panel they lie on.
  explicit Counter(const CounterRow& row) : MapMenu(*row.icon), row_(row) { --depth; }

  void draw_end(const Game& game, Canvas& canvas) const override {
    icon_of(*sprite).draw(canvas, Box::centred(position(), {28, 28}));
    canvas.text(kLabelFont, row_.label, {x + 17, y},
                {.horizontal = Align::kStart, .colour = kLabelColour});
    canvas.text(resourcefont, row_.figure(game.globals), {x + 104, y}, {.horizontal = Align::kEnd});
  }
  std::string type_name() const override { return row_.name; }

 private:
  // Refers to a row of kCounters, which lasts as long as the program. A temporary row would leave
  // this dangling.
  const CounterRow& row_;
};

// Levels below the tutorial's number are treated as Conquest throughout the panel.
bool in_campaign(const Globals& globals) { return globals.currentlevel >= kTutorialLevel; }

}  // namespace

StatusPanel::StatusPanel() : MapMenu(spr_bottomleftmenu) {}

void StatusPanel::create(Game& game) {
  const Globals& globals = game.globals;
  // Outside the campaign the count keeps its initial 0, which draw_stars does not read there.
  if (in_campaign(globals)) collectedstars = globals.progress.stars_collected(globals.currentlevel);
}

void StatusPanel::step(Game& game) {
  const auto is_ours = [](const Town& town) { return town.owner == Clan::kGreen; };
  territorycount = game.room.all<Town>().where(is_ours).count();
}

void StatusPanel::draw_end(const Game& game, Canvas& canvas) const {
  draw_self(canvas);
  icon_of(spr_flagglyph).draw(canvas, kFlagArea.moved(position()));
  canvas.text(captionfont, out_of(territorycount, game.room.all<Town>().count()),
              position() + kLandsPlace);
  canvas.text(kSmallLabelFont, "Towns", position() + kLandsLabelPlace, {.colour = kLabelColour});
  draw_stars(game, canvas);
}

/// Conquest has no stars, and counts the rival kings that have fallen instead.
void StatusPanel::draw_stars(const Game& game, Canvas& canvas) const {
  const Globals& globals = game.globals;
  canvas.text(kSmallLabelFont, in_campaign(globals) ? "Stars" : "Kings",
              position() + kStarsLabelPlace, {.colour = kLabelColour});
  Point at = position() + kStarsMiddle;
  if (!in_campaign(globals)) {
    // One faction is left out of the total, since the player's own king is no rival: with five
    // factions the line counts up to 4.
    return canvas.text(captionfont, out_of(globals.winpoint, globals.totalfactions - 1), at);
  }
  const int offered = stars_offered(globals.currentlevel);
  // Moves left by half the row's width, so that the row stays centred for any number of stars.
  // Three stars give 16 * 2 / 2 = 16, and so stand at 48, 64 and 80 from the panel's middle.
  at.x -= kStarSpacing * (offered - 1) / 2;
  for (int star = 0; star < offered; ++star, at.x += kStarSpacing) {
    canvas.sprite(
        star < collectedstars ? spr_bottomleftmenucollectedstar : spr_bottomleftmenublankstar, 0,
        at, {.xscale = 0.8, .yscale = 0.8});
  }
}

void StatusPanel::describe(Fields& fields) {
  fields.add("collectedstars", collectedstars);
  fields.add("territorycount", territorycount);
}

void create_hud(Game& game) {
  pause_map(game);
  game.room.create_in_view<StatusPanel>(kPanelPlace);
  for (const CounterRow& row : kCounters) game.room.create_in_view<Counter>(row.place, row);
  game.room.create<HintStrip>({});
}

}  // namespace oozeholm
