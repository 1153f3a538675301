/*
 * Taps through the bar at the foot of the map and the unit shop, and checks what the taps change
 * in towns, buildings and armies, what is refused and why, and where pictures and texts are
 * painted. BottomBar supplies a staged game and a finished, selected building, and UnitBuying
 * opens the shop on top of that. Ink finds the painted pixels where a box would be too coarse.
 * Instances have their boxes in room coordinates and drawings are in view coordinates, so the view
 * is subtracted before the two are compared.
 */
#include <gmock/gmock.h>

#include <set>

#include "desktop/art_library.h"
#include "desktop/assets.h"
#include "desktop/typesetter.h"
#include "ground/layers.h"
#include "map/hud/map_buttons.h"
#include "map/menus/bar_button.h"
#include "map/sprites.h"
#include "support/staged_map.h"
#include "towns/buildings/army_building.h"
#include "towns/running_state.h"
#include "towns/town/sharing.h"

namespace oozeholm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum Clan;

/// Where the window puts the pixels of a picture or a text that are not clear, in view
/// coordinates: the letters with their rim, a glyph without the room around it.
class Ink {
 public:
  // Rasterises the picture at its drawn scale, finds its painted pixels and maps them back to the
  // view. The page can be finer than the view, so a pixel is worth the drawn width divided by the
  // page's width: 40 units on a page of 80 pixels give 0.5 each. A picture that is wholly clear
  // gives nothing.
  std::optional<Box> of(const SpriteDrawing& drawing) const {
    const Sprite& sprite = *drawing.sprite;
    const double scale = drawing.style.xscale;
    const Surface page = art_.rasterise(sprite, drawing.frame, drawing.style.palette, scale);
    const std::optional<Box> pixels = inked(*page);
    if (!pixels) return std::nullopt;
    const double per_pixel = sprite.size.width * scale / page->w;
    const Point corner = drawing.at - sprite.origin * scale;
    return Box{corner.x + pixels->left * per_pixel, corner.y + pixels->top * per_pixel,
               corner.x + pixels->right * per_pixel, corner.y + pixels->bottom * per_pixel};
  }
  // The page is made at scale 1, so its pixels need no conversion. share gives the part of the
  // text that lies before its anchor: an alignment value of 1 gives 0.5, so a page 100 wide starts
  // 50 to the left.
  std::optional<Box> of(const TextDrawing& drawing) {
    const Surface page = typesetter_.rasterise(drawing, 1);
    const std::optional<Box> pixels = inked(*page);
    if (!pixels) return std::nullopt;
    const auto share = [](Align align) { return static_cast<int>(align) / 2.0; };
    return pixels->moved(drawing.at - Point{page->w * share(drawing.style.horizontal),
                                            page->h * share(drawing.style.vertical)});
  }

 private:
  // Joins the unit squares of the pixels whose alpha is not 0. Right and bottom lie past the last
  // pixel, so a single one at column 3, row 5 gives the box 3, 5, 4, 6.
  static std::optional<Box> inked(SDL_Surface& page) {
    // ARGB8888 puts the alpha in the top byte of a 32-bit value, which the shift by 24 below
    // relies on.
    const Surface pixels(SDL_ConvertSurfaceFormat(&page, SDL_PIXELFORMAT_ARGB8888, 0));
    std::optional<Box> box;
    for (int row = 0; row < pixels->h; ++row) {
      // Rows lie pitch bytes apart, which can be more than four times the width, so the offset is
      // taken in bytes before the cast.
      const auto* line = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(pixels->pixels) + row * pixels->pitch);
      for (int column = 0; column < pixels->w; ++column) {
        if ((line[column] >> 24) == 0) continue;
        const Box pixel{1.0 * column, 1.0 * row, column + 1.0, row + 1.0};
        box = box ? box->joined(pixel) : pixel;
      }
    }
    return box;
  }

  ArtLibrary art_{find_assets() / "art"};
  Typesetter typesetter_{find_assets() / "fonts"};
};

class BottomBar : public testing::Test {
 protected:
  BottomBar() { game.start_playing(); }

  Cost stocks() { return {game.home().townslimefood.held, game.home().townslimeresources.held}; }
  // The building comes finished, without the time it takes to build. The tap then selects it, so
  // its buttons are in the bar when this returns.
  Building& select_finished(BuildingKind kind, int plot = 1) {
    Building& building = make_finished_building(game, game.plot(plot), kind);
    game.tap(building);
    return building;
  }

  TempDir files;
  StagedMap game{files};
};

TEST_F(BottomBar, BuildsOnTheSecondTapOfOneButton) {
  game.tap(game.plot(2));
  game.tap_named("obj_add_building_farm");
  EXPECT_THAT(game.texts(), Contains("need"));
  game.tap_named("obj_add_building_barracks");
  game.tap_named("obj_add_building_farm");
  game.tap_named("obj_add_building_barracks");
  EXPECT_FALSE(game.room.exists<Building>()) << "each tap disarmed the other button";
  game.check_scene();

  // The tap before this one has armed Barracks, so a single tap now builds it. It costs 60 food
  // and 40 resources out of 200 each.
  game.tap_named("obj_add_building_barracks");
  EXPECT_EQ(stocks(), (Cost{140, 160}));
  EXPECT_FALSE(game.find("obj_build_here_selected"));
  EXPECT_THAT(game.bar(), testing::ElementsAre("obj_addworkerbuttonforbarracks",
                                               "obj_sellbuildingbuttonforbarracks"));
  game.tap_named("obj_addworkerbuttonforbarracks");
  game.tap_named("obj_minusworkerbuttonforbarracks");
  EXPECT_EQ(game.room.first<Building>()->staff(), 1);

  game.room.first<Building>()->complete(game);
  game.step();
  EXPECT_THAT(game.bar(), Contains("obj_plusarmybutton"));
}

TEST_F(BottomBar, RefusesWhatIsGreyedAndSaysWhy) {
  game.home().townslimefood = {40, 40};
  game.tap(game.plot(2));
  // Two taps would build if nothing stood in the way, so a refusal cannot be mistaken for the
  // first tap of two.
  game.tap_named("obj_add_building_wood_camp", 2);
  EXPECT_THAT(game.texts(), Contains("No trees"));
  game.tap_named("obj_add_building_shrine", 2);
  EXPECT_THAT(game.texts(), Contains(HasSubstr("Not enough food")));
  EXPECT_FALSE(game.room.exists<Building>());
  EXPECT_EQ(stocks(), (Cost{40, 200}));
}

TEST_F(BottomBar, AButtonThatHasJustActedSaysWhatItDoesUntilThePointerLeavesIt) {
  select_finished(BuildingKind::kFarm);
  // With one free worker the tap succeeds and uses him up. The button is thus refused from then on
  // while the pointer still rests on it.
  game.home().slimeworkers = 1;
  const Instance& add = *game.find("obj_addworkerbuttonforfarm");
  game.tap(add);
  EXPECT_EQ(game.home().slimeworkers, 0);
  EXPECT_THAT(game.texts(), Not(Contains(HasSubstr("No worker is free"))));

  game.pointer.report_move({600, 300});
  game.step();
  game.pointer.report_move(add.box().centre() - game.room.view());
  game.step();
  EXPECT_THAT(game.texts(), Contains(HasSubstr("No worker is free")));
  game.tap(add);
  EXPECT_THAT(game.texts(), Contains(HasSubstr("No worker is free"))) << "a refused tap says why";
}

TEST_F(BottomBar, GrowsAndFortifiesTheTown) {
  Town& town = game.home();
  game.tap(town);
  for (const char* work : {"house", "gatewall", "watchtower"}) {
    game.tap_named(std::string("obj_town_add_") + work, 2);
  }
  EXPECT_TRUE(town.predictedtownlevel == 2 && town.gatewall && town.watchtower == 1);
  // House, gate wall and watchtower together take 115 food and 130 resources out of 200 each.
  EXPECT_EQ(stocks(), (Cost{85, 70}));

  game.tap_named("obj_townaddslimecollector", 2);
  EXPECT_EQ(town.slimeresourcecolletors, 3);
  game.tap_named("obj_townminusslimecollector");
  // A collector who is to become a worker can still be among the collectors, so the number that
  // will remain is the difference, for example 3 less 1.
  EXPECT_EQ(town.slimeresourcecolletors - town.slimeresourcecolletorstochangetoslimeworkers, 2);
}

TEST_F(BottomBar, StaffsReplenishesAndSellsAFarm) {
  auto& farm = static_cast<Farm&>(select_finished(BuildingKind::kFarm));
  game.tap_named("obj_addworkerbuttonforfarm", 3);
  EXPECT_EQ(farm.staff(), 2);
  game.tap_named("obj_minusworkerbuttonforfarm");
  EXPECT_EQ(farm.staff(), 1);

  farm.totalstartingslimefood = 0;
  game.step();
  game.tap_named("obj_replenishfarmbutton");
  EXPECT_FALSE(farm.exhausted() || game.find("obj_replenishfarmbutton"));

  // The first tap only asks and the second sells. A farm that is being sold takes no more orders,
  // so its buttons leave the bar.
  game.tap_named("obj_sellbuildingbuttonfarm");
  EXPECT_FALSE(farm.beingsold);
  game.tap_named("obj_sellbuildingbuttonfarm");
  EXPECT_TRUE(farm.beingsold);
  EXPECT_THAT(game.bar(), IsEmpty());
  run_map(game);
  // The sale needs a running map. Twice its length leaves time for the plot to be freed and to
  // take over the slot.
  game.step(2 * kSaleFrames);
  EXPECT_TRUE(game.plot(1).infoselected) << "the freed plot shows in its slot";
}

TEST_F(BottomBar, SwitchesTradeAndOfferings) {
  auto& market = static_cast<Market&>(select_finished(BuildingKind::kMarket));
  game.tap_named("obj_changetradingresourcemarket", 2);
  EXPECT_EQ(market.trading, Trading::kResources);
  auto& shrine = static_cast<Shrine&>(select_finished(BuildingKind::kShrine, 2));
  game.tap_named("obj_shrineacceptfoodbutton");
  EXPECT_FALSE(shrine.acceptfood);
}

TEST_F(BottomBar, ShareModeCyclesWhatAPartnerGetsUntilAnyWayOut) {
  const SharingArrow& arrow = *game.room.first<SharingArrow>();
  game.tap(game.home());
  game.tap_named("obj_town_shareresources");
  EXPECT_FALSE(game.globals.dontdeselect) << "a rival is no partner";

  game.neighbour().owner = kGreen;
  for (const char* way_out :
       {"obj_town_shareresources", "obj_townaddslimecollector", "obj_town_selected_menu"}) {
    SCOPED_TRACE(way_out);
    game.tap_named("obj_town_shareresources");
    EXPECT_TRUE(game.globals.dontdeselect && arrow.showarrow);
    game.tap(game.neighbour());
    EXPECT_TRUE(game.home().selected);
    game.check_scene();
    game.tap_named(way_out);
    EXPECT_FALSE(game.globals.dontdeselect || arrow.showarrow);
    EXPECT_FALSE(game.room.tiles.visible(share_target_depth(2)));
  }
  // Each of the three rounds taps the partner once, which moves the status through kBoth and kFood
  // to kResources. Leaving share mode therefore keeps what was chosen.
  EXPECT_EQ(game.home().sharing[0].status, Sharing::kResources);
}

TEST_F(BottomBar, ShareModeReachesPartnersOutOfSightByBadges) {
  game.neighbour().owner = kGreen;
  const Sharing& status = game.home().sharing[0].status;
  game.tap(game.home());
  game.tap_named("obj_town_shareresources");

  // A label is a little lower than a finger, so a tap just over it counts.
  ASSERT_EQ(game.drawn("spr_townlabel").size(), 1);
  const Box label = game.drawn("spr_townlabel")[0];
  game.tap({label.centre().x, label.top - 3});
  EXPECT_EQ(status, Sharing::kBoth);
  EXPECT_TRUE(game.drawn("spr_sharebadge").empty());

  // Looking away, the partner is found at the edge of the open map, clear of every panel.
  game.room.set_view(game.home().position() - Point{1000, 350});
  game.step();
  EXPECT_TRUE(game.drawn("spr_townlabel").empty());
  ASSERT_EQ(game.drawn("spr_sharebadge").size(), 1);
  const Box badge = game.drawn("spr_sharebadge")[0];
  // Growing by -10 shrinks the open map on each side, so the badge's centre must lie between 10
  // and 1190 across and between 10 and 690 down.
  EXPECT_TRUE(Box::from_corner({}, {1200, 700}).grown(-10).contains(badge.centre()));
  for (const MapControl& control : game.room.all<MapControl>()) {
    EXPECT_FALSE(control.box().moved(Point{} - game.room.view()).overlaps(badge))
        << control.type_name();
  }
  game.tap(badge.centre());
  EXPECT_EQ(status, Sharing::kFood);
  EXPECT_TRUE(game.home().selected && game.globals.dontdeselect);
  game.check_scene();
}

TEST_F(BottomBar, EveryTargetOfAFingerIsAtLeast44PixelsEachWay) {
  constexpr double kFinger = 44;
  // The counters of the corner panel only show figures.
  const std::set<std::string> shows_only{"obj_coins", "obj_map_battlecards",
                                         "obj_total_slime_armies"};
  const auto expect_fit = [&](const Box& box, const std::string& what) {
    EXPECT_GE(box.width(), kFinger) << what;
    EXPECT_GE(box.height(), kFinger) << what;
  };
  // Measures the targets that are present at the moment of the call, so each screen has to be
  // opened first. Share badges are taken from what was drawn.
  const auto check = [&](const char* screen) {
    SCOPED_TRACE(screen);
    for (const MapControl& control : game.room.all<MapControl>()) {
      if (!shows_only.contains(control.type_name())) expect_fit(control.box(), control.type_name());
    }
    for (const PlotObject& thing : game.room.all<PlotObject>()) {
      expect_fit(thing.box(), thing.type_name());
    }
    for (const Town& town : game.room.all<Town>()) expect_fit(town.box(), town.type_name());
    for (const Army& army : game.room.all<Army>()) expect_fit(army.box(), army.type_name());
    for (const SharingArrow& arrow : game.room.all<SharingArrow>()) {
      expect_fit(arrow.box(), arrow.type_name());
    }
    for (const Box& badge : game.drawn("spr_sharebadge")) expect_fit(badge, "a share badge");
  };
  check("the island, paused");
  game.tap(game.home());
  check("the town");
  game.neighbour().owner = kGreen;
  game.tap_named("obj_town_shareresources");
  // Moves the partner out of sight, since a badge is drawn in place of the town's label only then.
  game.room.set_view(game.home().position() - Point{1000, 350});
  game.step();
  check("share mode");
  game.tap_named("obj_town_shareresources");
  game.tap(game.plot(2));
  check("a free plot");
  select_finished(BuildingKind::kArchery);
  check("an archery range");
  game.tap_named("obj_plusarmybutton");
  check("its shop");
  game.tap(*game.room.first<PlayButtonBase>());
  check("the island, running");
}

TEST_F(BottomBar, NoTickTouchesACaption) {
  Ink ink;
  // Gathers the ink of the texts and of the two confirming glyphs in one picture, then compares
  // each glyph with each text. Whatever has no ink is left out.
  const auto check = [&] {
    std::vector<std::pair<std::string, Box>> texts;
    std::vector<Box> ticks;
    for (const auto& drawing : game.draw()) {
      if (const auto* text = std::get_if<TextDrawing>(&drawing)) {
        const std::optional<Box> letters = ink.of(*text);
        if (letters) texts.emplace_back(text->text, *letters);
      }
      const auto* picture = std::get_if<SpriteDrawing>(&drawing);
      if (picture && (picture->sprite == &spr_goglyph || picture->sprite == &spr_tickglyph)) {
        if (const std::optional<Box> tick = ink.of(*picture)) ticks.push_back(*tick);
      }
    }
    for (const Box& tick : ticks) {
      for (const auto& [words, letters] : texts) EXPECT_FALSE(tick.overlaps(letters)) << words;
    }
  };
  // Each two-tap button in turn: the tap on the next one disarms the last.
  const auto arm_each = [&](const char* screen) {
    SCOPED_TRACE(screen);
    check();
    // A button needs two taps if its command has a question, and it can be armed if the offer has
    // no obstacle. The names are gathered before the first tap and each button is then found by
    // name, because the taps act on the same bar that is being walked.
    std::vector<std::string> two_tap;
    for (const BarButton& button : game.room.all<BarButton>()) {
      const Command& command = button.command();
      if (!command.question.empty() && !command.offer(game).obstacle) {
        two_tap.push_back(button.type_name());
      }
    }
    for (const std::string& name : two_tap) {
      SCOPED_TRACE(name);
      game.tap_named(name);
      // Makes sure that the tap has armed the button. Otherwise the check would run on a bar
      // without the tick it is meant for.
      ASSERT_TRUE(static_cast<BarButton*>(game.find(name))->confirm);
      check();
    }
  };
  game.tap(game.plot(2));
  arm_each("a free plot");
  game.tap(game.home());
  arm_each("the town");
  select_finished(BuildingKind::kFarm);
  arm_each("a farm");
  select_finished(BuildingKind::kBarracks, 3);
  game.tap_named("obj_plusarmybutton");
  game.tap_named("obj_addplus5units");
  arm_each("its shop");
}

// A badge belongs to its army on the map: every panel, bar and button lies over it.
TEST_F(BottomBar, CoversTheBadgesOfArmiesUnderIt) {
  const auto check = [&](const char* screen) {
    SCOPED_TRACE(screen);
    const DrawList picture = game.draw();
    std::optional<std::ptrdiff_t> last_badge;
    for (std::size_t index = 0; index < picture.size(); ++index) {
      const auto* drawing = std::get_if<SpriteDrawing>(&picture[index]);
      if (drawing && drawing->sprite == &spr_armybadge) last_badge = index;
    }
    // With no badge in the picture the comparison below would prove nothing.
    ASSERT_TRUE(last_badge);
    for (const MapControl& control : game.room.all<MapControl>()) {
      const Box place = control.box().moved(Point{} - game.room.view());
      const auto is_its_picture = [&](const auto& each) {
        const auto* drawing = std::get_if<SpriteDrawing>(&each);
        // A control is matched to its drawing by the sprite and by a drawing point inside its box.
        // The first match counts, and a control without one is passed over.
        return drawing && drawing->sprite == control.sprite && place.contains(drawing->at);
      };
      const auto found = std::ranges::find_if(picture, is_its_picture);
      if (found == picture.end()) continue;
      EXPECT_GT(found - picture.begin(), *last_badge) << control.type_name();
    }
  };
  // Under the bar's first slot, where the build set has Barracks, and under the town panel.
  make_army(game, game.room.in_view(bar_slot(0) + Point{0, 10}), kRed, {{44, 0, 0, 0, 0, 0, 0, 0}});
  make_army(game, game.room.in_view({1100, 640}), kGreen, {{12, 0, 0, 0, 0, 0, 0, 0}});
  game.step();
  game.tap(game.plot(2));
  check("a free plot");
  game.tap(game.home());
  check("the town");
  select_finished(BuildingKind::kBarracks, 3);
  game.tap_named("obj_plusarmybutton");
  check("its shop");
  game.tap(game.army(kGreen));
  check("an army");
}

class UnitBuying : public BottomBar {
 protected:
  // Notes the bar before the shop opens, because the shop puts its own buttons there.
  void open(BuildingKind kind) {
    building = &static_cast<ArmyBuilding&>(select_finished(kind));
    building_buttons = game.bar();
    game.tap_named("obj_plusarmybutton");
  }
  int& coins() { return game.globals.coins[kGreen]; }

  ArmyBuilding* building = nullptr;
  std::vector<std::string> building_buttons;  ///< Which an order gives back.
};

TEST_F(UnitBuying, AddsToTheArmyInTheTerritoryAsFarAsThePurseReaches) {
  open(BuildingKind::kBarracks);
  EXPECT_EQ(game.globals.availablecoins, 100);
  EXPECT_FALSE(game.find("obj_addarcherslimeunitbutton"));
  game.tap_named("obj_addplus5units");
  game.tap_named("obj_addheavyslimeunitbutton");
  // Asks for 60 heavies and gets 31. Five slimes at 1 coin and 31 heavies at 3 make 98 of the 100
  // coins, and the 2 that remain do not pay for another. No coin is taken before the order is
  // confirmed.
  game.tap_named("obj_addplus20units", 3);
  EXPECT_EQ(coins(), 100);
  game.check_scene();

  game.tap_named("obj_confirmbuyingunits");
  EXPECT_EQ(game.army(kGreen).units, (UnitCounts{{15, 0, 31, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(coins(), 2);
  // The 36 units take one food each, which leaves 164 of 200. The 31 heavies take two resources
  // each, which leaves 138.
  EXPECT_EQ(stocks(), (Cost{164, 138}));
  EXPECT_EQ(game.home().townslimefood.predicted, 164);
  EXPECT_EQ(game.globals.currentarmycount[kGreen], 1);
  EXPECT_FALSE(game.globals.dontdeselect || building->showunitinfo);
  EXPECT_EQ(game.bar(), building_buttons);
}

TEST_F(UnitBuying, FormsANewArmyOnlyWithinTheCap) {
  game.army(kGreen).units[UnitKind::kSlime] = 97;
  game.globals.maxarmycount[kGreen] = 2;
  coins() = 500;
  open(BuildingKind::kArchery);
  game.tap_named("obj_addplus1units");
  EXPECT_FALSE(game.find("obj_slimearmyiconbeingcreated"));
  game.tap_named("obj_addplus20units", 6);
  EXPECT_TRUE(game.find("obj_slimearmyiconbeingcreated"));
  game.tap_named("obj_confirmbuyingunits");
  EXPECT_EQ(game.globals.currentarmycount[kGreen], 2);
  EXPECT_EQ(game.room.all<Army>(kGreen).nearest(building->position())->size(), kFullArmySize);

  game.tap(*building);
  ASSERT_TRUE(building->selected) << "the new army must not stand in the way";
  game.tap_named("obj_plusarmybutton");
  game.tap_named("obj_addplus10units");
  game.tap_named("obj_confirmbuyingunits");
  EXPECT_EQ(game.army(kGreen).size(), kFullArmySize);
  EXPECT_EQ(game.globals.currentarmycount[kGreen], 2);
  // The 101 coins pay for 101 units: 2 bring the first army from 97 to a full 99, and 99 make up
  // the second. With both armies full and the cap of two reached, whatever else was asked for is
  // neither delivered nor paid for.
  EXPECT_EQ(coins(), 500 - 101);
}

TEST_F(UnitBuying, CostsNothingWhenDroppedAndNeverOverdraws) {
  open(BuildingKind::kBarracks);
  game.tap_named("obj_addplus20units");
  game.tap_named("obj_cancelnewarmybutton");
  EXPECT_EQ(game.bar(), building_buttons);
  game.tap_named("obj_plusarmybutton");
  game.tap_named("obj_addplus20units");
  // The order of 20 units stands, but the food has since dropped to one less than it needs. The
  // confirming tap must check again and refuse, and the shop stays open.
  game.home().townslimefood = {19, 19};
  game.tap_named("obj_confirmbuyingunits");
  game.tap(game.plot(3));
  EXPECT_TRUE(building->showunitinfo) << "neither tap was taken";

  game.tap_named("obj_town_selected_menu");
  EXPECT_FALSE(game.globals.dontdeselect || game.find("obj_unitscounterpoint"));
  EXPECT_THAT(game.bar(), Not(Contains("obj_confirmbuyingunits")));
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(game.army(kGreen).size(), 10);
}

}  // namespace
}  // namespace oozeholm
