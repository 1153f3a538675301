/*
 * Taps on a paused map and checks what is selected, which menus and buttons come up and what
 * closes them again. A tap shows in several places that have to agree: the flags on the objects,
 * globals.allselected for armies and workers, and the controls and tile layers in the room. The
 * fixture starts play before each test, so a test can tap at once. Changes made directly, such as
 * removing an army or changing an owner, show after the next step.
 */
#include "map/controller/selection.h"

#include <gmock/gmock.h>

#include "ground/layers.h"
#include "map/controller/map_camera.h"
#include "map/hud/map_buttons.h"
#include "map/menus/menu.h"
#include "support/staged_map.h"
#include "towns/workers/worker.h"

namespace oozeholm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Clan;

class Selection : public testing::Test {
 protected:
  Selection() { game.start_playing(); }

  // The spot is given in the room and a tap in the view, so the view's corner is taken off.
  void tap_open_ground() { game.tap(StagedMap::kOpenGround - game.room.view()); }
  // The territory must be open, because the plot's menu is used without asking whether it was
  // found.
  bool lit(int plot) {
    return game.find("obj_town_plot_menu" + std::to_string(plot))->sprite->name ==
           "spr_plot_menu_selected";
  }

  TempDir files;
  // Has to stay below files: members are built in the order they are declared and destroyed in
  // reverse, so the folder is there for as long as the game.
  StagedMap game{files};
};

TEST_F(Selection, OpensTheTerritoryAndAForeignOneOnlyClears) {
  tap_open_ground();
  // The first tap opens the territory without the town's own buttons. These need infoselected,
  // which comes with a tap on the town itself.
  EXPECT_TRUE(game.home().selected && !game.home().infoselected);
  EXPECT_TRUE(game.room.tiles.visible(selection_depth(1)));
  EXPECT_THAT(game.bar(), IsEmpty());
  EXPECT_EQ(game.find("obj_town_plot_menu5")->position(), game.room.in_view({1129, 127}));

  game.tap(game.home());
  EXPECT_THAT(game.bar(), ElementsAre("obj_town_add_house", "obj_town_add_gatewall",
                                      "obj_town_add_watchtower", "obj_townaddslimecollector",
                                      "obj_townminusslimecollector", "obj_town_shareresources"));
  game.check_scene();

  game.tap(game.neighbour());
  EXPECT_FALSE(game.home().selected || game.neighbour().selected || game.plot(1).infoselected);
  EXPECT_FALSE(game.room.tiles.visible(selection_depth(1)));
  EXPECT_FALSE(game.find("obj_town_selected_menu") || game.find("obj_town_plot_menu1"));
  EXPECT_THAT(game.bar(), IsEmpty());
}

TEST_F(Selection, OpensEachBuildingsOwnButtons) {
  const std::pair<BuildingKind, std::vector<std::string>> cases[]{
      {BuildingKind::kFarm,
       {"obj_addworkerbuttonforfarm", "obj_minusworkerbuttonforfarm",
        "obj_sellbuildingbuttonfarm"}},
      {BuildingKind::kWoodCamp,
       {"obj_addworkerbuttonforwoodcamp", "obj_minusworkerbuttonforwoodcamp",
        "obj_sellbuildingbuttonforwoodcamp"}},
      {BuildingKind::kMarket,
       {"obj_addworkerbuttonformarket", "obj_minusworkerbuttonformarket",
        "obj_changetradingresourcemarket", "obj_sellbuildingbuttonformarket"}},
      {BuildingKind::kShrine,
       {"obj_addworkerbuttonforshrine", "obj_minusworkerbuttonforshrine",
        "obj_shrineacceptfoodbutton", "obj_sellbuildingbuttonforshrine"}},
      {BuildingKind::kBarracks, {"obj_plusarmybutton", "obj_sellbuildingbuttonforbarracks"}},
      {BuildingKind::kArchery, {"obj_plusarmybutton", "obj_sellbuildingbuttonforarchery"}}};
  for (const auto& [kind, buttons] : cases) {
    Building& building = make_finished_building(game, game.plot(1), kind);
    game.tap(building);
    EXPECT_EQ(game.bar(), buttons);
    EXPECT_TRUE(building.selected && lit(1) && !lit(2));
    game.check_scene();
    // Every case builds on plot 1, so it must be free again for the next. Losing the building also
    // has to clear its buttons, without another tap.
    building.give_plot_back(game, kGreen);
    game.step();
    EXPECT_THAT(game.bar(), IsEmpty());
  }
}

TEST_F(Selection, OpensNothingForWhatCannotBeUsed) {
  Camp& camp = make_camp(game, game.plot(2).position() + kBuildingOffset, game.home(), 2, 0, false);
  Building& sold = make_finished_building(game, game.plot(3), BuildingKind::kFarm);
  Mine& mine = *game.room.first<Mine>();
  sold.beingsold = true;
  mine.totalstartingslimeresources = 0;
  game.home().townslimefood = {29, 29};
  game.step();

  // The camp and the empty mine can be selected but offer no buttons. The building being sold and
  // the bare plot cannot be selected at all, yet a tap on them leaves the territory open.
  const std::pair<PlotObject*, bool> cases[]{
      {&camp, true}, {&mine, true}, {&sold, false}, {&game.plot(1), false}};
  for (const auto& [thing, is_selected] : cases) {
    SCOPED_TRACE(thing->type_name());
    // Empties the list of sounds, so that the count below is of this tap alone.
    game.sounds();
    game.tap(*thing);
    EXPECT_TRUE(game.home().selected);
    EXPECT_EQ(thing->selected, is_selected);
    EXPECT_EQ(lit(thing->plot), is_selected);
    EXPECT_EQ(game.sounds().size(), is_selected ? 1u : 0u);
    EXPECT_THAT(game.bar(), IsEmpty());
  }
}

TEST_F(Selection, KeepsThePlayersArmyUntilItIsTappedAgain) {
  Army& army = game.army(kGreen);
  game.tap(army);
  EXPECT_TRUE(army.selected && game.globals.allselected && game.home().selected);
  game.check_scene();

  // With an army selected, a tap on the town neither lets go of the army nor opens the town's
  // buttons.
  game.tap(game.home());
  EXPECT_TRUE(army.selected && game.find("obj_armyselectedmenu"));
  EXPECT_THAT(game.bar(), IsEmpty());

  // Puts the army over the town, so that the next tap lands on both.
  army.move_to(game.home().doorstep());
  game.step();
  game.tap(game.home().position() + Point{0, 8} - game.room.view());
  EXPECT_FALSE(army.selected || game.globals.allselected || game.find("obj_armyselectedmenu"));
  EXPECT_THAT(game.bar(), IsEmpty()) << "the same tap must not reach the town under it";
}

TEST_F(Selection, PassesFromOneForeignArmyToAnotherAndOutlivesIt) {
  // Its 22 units are a number that the menu's texts can be searched for.
  Army& grey = make_army(game, StagedMap::kOpenGround, kGrey, {{22, 0, 0, 0, 0, 0, 0, 0}});
  game.tap(game.army(kRed));
  EXPECT_TRUE(game.find("obj_redarmyselectedmenu"));
  game.tap(grey.position() + Point{0, 30} - game.room.view());
  EXPECT_TRUE(grey.selected) << "the badge under an army is part of it";
  EXPECT_TRUE(grey.selected && !game.army(kRed).selected && game.home().selected);
  EXPECT_FALSE(game.find("obj_redarmyselectedmenu"));
  EXPECT_THAT(game.texts(), Contains("22"));

  // The selected army goes while its menu is open, and both the flag and the menu must go with it.
  remove_army(game, grey);
  game.step();
  EXPECT_FALSE(game.globals.allselected || game.find("obj_greyarmyselectedmenu"));
}

TEST_F(Selection, TakesAWorkerOnTheRoad) {
  game.tap(*game.room.first<Mine>());
  game.tap_named("obj_addworkerbuttonformine");
  run_map(game);
  // Gives the worker time to set out. The map is then paused so that it stands still to be tapped.
  game.step(70);
  pause_map(game);
  Worker& worker = *game.room.first<Worker>();
  game.tap(worker);
  EXPECT_TRUE(worker.selected && game.globals.allselected);
  // Unlike an army, a worker is let go by a tap on the town, which opens in the same tap.
  game.tap(game.home());
  EXPECT_FALSE(worker.selected || game.globals.allselected);
  EXPECT_TRUE(game.home().infoselected);
}

TEST_F(Selection, TheTownTabLeadsBackToTheTownUnlessTheCameraIsLocked) {
  game.tap(game.army(kGreen));
  // Under the lock the tab does nothing at all: the army stays selected.
  lock_camera(game);
  game.tap_named("obj_town_selected_menu");
  EXPECT_TRUE(game.army(kGreen).selected);

  game.room.destroy_all<CameraLock>();
  game.tap_named("obj_town_selected_menu");
  EXPECT_FALSE(game.army(kGreen).selected || game.find("obj_armyselectedmenu"));
  EXPECT_THAT(game.bar(), Contains("obj_town_add_house"));
  ASSERT_TRUE(game.room.exists<CameraGlide>());
  // A glide's position is where it leads, not where the view is now.
  EXPECT_EQ(game.room.first<CameraGlide>()->position(), game.home().position());

  game.tap(game.plot(2));
  game.tap_named("obj_town_selected_menu");
  // The plot keeps infoselected but loses its mark and its build menu.
  EXPECT_TRUE(game.plot(2).infoselected && !game.plot(2).selected && !lit(2));
  EXPECT_FALSE(game.find("obj_build_here_selected"));
}

TEST_F(Selection, DeselectAllAndTheLossOfTheTownLeaveOnlyTheHud) {
  // Counted with nothing selected. Menus and their buttons are MapControls too, so the same count
  // later means that none were left behind.
  const int hud = game.room.all<MapControl>().count();
  game.tap(game.army(kGreen));
  // Set to go off after one frame, which is the step below.
  game.map().arm(MapController::kDeselectAll, 1);
  game.step();
  EXPECT_FALSE(game.globals.allselected || game.home().selected);
  EXPECT_EQ(game.room.all<MapControl>().count(), hud);

  game.tap(game.home());
  // The town changes hands while its buttons are open, and the next step has to close them without
  // a tap.
  game.home().owner = kRed;
  show_owner(game, 1, kRed);
  game.step();
  EXPECT_EQ(game.room.all<MapControl>().count(), hud);
  EXPECT_FALSE(game.room.tiles.visible(colour_depth(kGreen, 1)));
}

}  // namespace
}  // namespace oozeholm
