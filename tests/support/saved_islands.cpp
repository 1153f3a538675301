/*
 * Gives save tests an island worth saving and a way to compare it before and after. StoredMap sets
 * up a fixed scene, while begin_island() and play_busily() bring a real island into a mixed state
 * by calling the game's orders directly, without taps. lasting_state() then turns what must
 * survive into lines of text that name things by kind and place, leaving out what a restore may
 * change. A test would take that picture, save with save_now(), continue in a game on the same
 * files and compare the two.
 */
#include "support/saved_islands.h"

#include <algorithm>
#include <stdexcept>

#include "core/files.h"
#include "core/ui/speech_panel.h"
#include "frontend/curtain.h"
#include "map/armies/capture.h"
#include "map/controller/start_of_play.h"
#include "map/extras/balloon.h"
#include "map/extras/crystal.h"
#include "map/extras/wind_machine.h"
#include "map/hud/map_buttons.h"
#include "persistence/stored_island.h"
#include "platform/fields.h"
#include "towns/orders.h"
#include "towns/running_state.h"
#include "towns/town/construction_site.h"

namespace oozeholm {
namespace {

constexpr int kRestoreFrame = 3;
constexpr int kPlayFrame = 90;
constexpr Point kContinueCampaign{924, 320};
constexpr Point kContinueConquest{284, 320};

void beat_garrison(Game& game, Point at) {
  // The nearest grey army is dereferenced, so one must exist on the map. It is removed only if it
  // stands within 60 of the place; one farther off guards something else.
  Army* garrison = game.room.all<Army>(Clan::kGrey).nearest(at);
  if (distance(garrison->position(), at) < 60) remove_army(game, *garrison);
}

void conquer_grey_land(Game& game) {
  for (int count = 0; Town & town : game.room.all<Town>()) {
    // The count rises only for grey towns, because the owner is tested first. Towns 1 and 2 go to
    // the player, 3 stays grey, 4 goes to Red, 5 to the player and 6 stays grey, so that all three
    // kinds of owner are left on a large island.
    if (town.owner != Clan::kGrey || ++count % 3 == 0) continue;
    beat_garrison(game, town.position());
    capture_town(game, town, count % 4 == 0 ? Clan::kRed : Clan::kGreen);
  }
  for (int count = 0; Camp & camp : game.room.all<Camp>()) {
    // Camps at or above the top edge are passed over without being counted. Of the others the
    // first, third and so on fall.
    if (camp.y <= 0 || ++count % 2 == 0) continue;
    beat_garrison(game, camp.position());
    fell_camp(game, camp);
  }
}

void develop(Game& game, Town& town) {
  // Tops the stock up by what is predicted, not held, so goods on their way count: 90 gets 60
  // more, and 200 gets nothing. This gives the orders below something to spend.
  town.townslimefood.add(std::max(0, 150 - town.townslimefood.predicted));
  town.townslimeresources.add(std::max(0, 150 - town.townslimeresources.predicted));
  improve(game, town, static_cast<TownWork>(game.random.up_to(2)));
  improve(game, town, TownWork::kHouse);
  if (town.slimeresourcecolletors < town.townlevel) add_collector(town);
  for (const ShareSlot& slot : town.sharing) {
    if (slot.partner && game.random.up_to(3) == 0) cycle_sharing(game, town, *slot.partner);
  }
}

void give_orders(Game& game) {
  for (Town& town : game.room.all<Town>()) {
    if (town.owner == Clan::kGreen) develop(game, town);
  }
  // Plots and workplaces are not sorted by owner here, so rivals' land is tried too; whether an
  // order takes effect is up to the order itself.
  for (PlotIcon& plot : game.room.all<PlotIcon>()) {
    if (game.random.up_to(2) != 0) continue;
    // Without this extra chance wood camps would be rare, since they are only one of the kinds
    // that pick() chooses from.
    const bool wood = plot.availableresourcesonplot && game.random.up_to(1) == 0;
    build(game, plot, wood ? BuildingKind::kWoodCamp : game.random.pick(kBuildingKinds));
  }
  for (Workplace& place : game.room.all<Workplace>()) add_worker(game, place);
}

void leave_things_half_done(Game& game) {
  give_orders(game);
  const auto players = [](const Building& building) { return building.owner == Clan::kGreen; };
  if (Building* building = game.room.all<Building>().where(players).first()) sell(game, *building);
  const auto in_play = [](const Army& army) { return army.on_island(); };
  if (Army* army = game.room.all<Army>(Clan::kGreen).where(in_play).first()) {
    // The target is the nearest marker more than 100 away, so that the army is still marching when
    // the map stops shortly after.
    const auto far = [&](const MarkerPoint& point) {
      return distance(point.position(), army->position()) > 100;
    };
    army->march_to(game, *game.room.all<MarkerPoint>().where(far).nearest(army->position()));
  }
}

bool starts_with_any(std::string_view name, std::initializer_list<std::string_view> stems) {
  return std::ranges::any_of(stems, [&](std::string_view stem) { return name.starts_with(stem); });
}

/// Slimes on their way and the goods they carry, the rivals' plans, and the player's selection.
bool is_fleeting(std::string_view field) {
  // These are beginnings of names, so one stem covers a whole family of fields. A new field that
  // happens to begin with one of them drops out of the comparison as well.
  return starts_with_any(
      field, {"predictedtownslime", "predictedslime", "slimeworkers", "workerrequest",
              "workeratposition", "slimeatm", "collectorrequest", "slimecollectoron",
              "slimeresourcecolletorsfree", "slimeworkerhold", "totalslimeworkersfree", "ailast",
              "aistagnant", "movecounter", "madeattackchoice", "count", "clickable"});
}

bool is_saved_type(const Instance& each) {
  return dynamic_cast<const PlotObject*>(&each) || dynamic_cast<const Town*>(&each) ||
         dynamic_cast<const Army*>(&each) || dynamic_cast<const ConstructionSite*>(&each) ||
         dynamic_cast<const Tree*>(&each) || dynamic_cast<const Stump*>(&each) ||
         dynamic_cast<const SharingArrow*>(&each) || dynamic_cast<const Balloon*>(&each) ||
         dynamic_cast<const Crystal*>(&each) || dynamic_cast<const ShrineDepth*>(&each);
}

// Coordinates are written with six decimals, so even a small shift after a restore shows up as a
// different place.
std::string place_of(Point at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

void note_instance(std::multiset<std::string>& state, Instance& each) {
  const bool companion = dynamic_cast<const ShrineDepth*>(&each);
  // Kind and place identify an instance, as ids need not be the same after a restore. A
  // ShrineDepth goes by a common word instead of its type name.
  const std::string who =
      (companion ? "companion" : each.type_name()) + " " + place_of(each.position());
  const auto* army = dynamic_cast<const Army*>(&each);
  const auto note = [&](const std::string& name, double value) {
    state.insert(who + " " + name + "=" + std::to_string(value));
  };
  state.insert(who);
  // Noted separately, because the fields that describe workers on the way or at their posts are
  // left out as fleeting.
  if (const auto* place = dynamic_cast<const Workplace*>(&each)) note("staff", place->staff());
  if (dynamic_cast<const ConstructionSite*>(&each)) note("progress", each.image_index);
  // The target is written as a place for the same reason: its id would mean nothing in another
  // game.
  if (army && army->looping) state.insert(who + " bound for " + place_of(army->target->position()));

  Fields fields;
  each.describe(fields);
  for (const Fields::Field& field : fields.all()) {
    // What can only be shown is derived from the rest, or is the id of another instance.
    if (!field.assign || is_fleeting(field.name)) continue;
    // The markers of a rival's army belong to its plans, which a restore may make anew.
    if (army && is_rival(army->clan) && field.name == "markers") continue;
    if (dynamic_cast<const Camp*>(&each) && field.name == "availableresourcesonplot") continue;
    // Without the goods that were on their way, a rival's stock is topped up to its least.
    const auto* town = dynamic_cast<const Town*>(&each);
    const bool rivals_stock = town && is_rival(town->owner) && field.name.starts_with("townslime");
    // Raising both pictures to the least stock makes them agree: a lower amount before the save
    // and the topped-up one after it give the same line.
    note(field.name, rivals_stock ? std::max<double>(field.value, kRivalLeastStock) : field.value);
  }
}

void note_values(std::multiset<std::string>& state, const Fields& fields,
                 std::initializer_list<std::string_view> parts) {
  for (const Fields::Field& field : fields.all()) {
    const auto named = [&](std::string_view part) {
      // Matches the part anywhere in the name, unlike is_fleeting(), which looks only at the
      // beginning.
      return field.name.find(part) != std::string::npos;
    };
    if (std::ranges::any_of(parts, named))
      state.insert(field.name + "=" + std::to_string(field.value));
  }
}

}  // namespace

StoredMap::StoredMap(const TempDir& files, int level)
    : StagedMap(files, level, [level](Game& game) {
        // The level decides which real hooks the map gets, and so which kind of island it is saved
        // as.
        return level == kConquestLevel ? conquest_island_hooks(game) : campaign_island_hooks();
      }) {
  globals.progress.level2tutorial = false;
  const auto plot_at = [this](Point at, const Town& town, int number) -> PlotIcon& {
    return make_plot(*this, at, town, number, 0);
  };
  for (int number = 1; number <= kMostPlots; ++number) {
    // The row runs to the right in steps of 110. The fifth plot lies at 950 + 550 = 1500, which is
    // the x of kRedCamp, so the camp stands on the last plot.
    plot_at({950.0 + 110 * number, 1200}, neighbour(), number);
  }
  make_camp(*this, kRedCamp, neighbour(), kMostPlots, 0, false);

  room.create<TerritoryCell>(kGreyTown, 3);
  const Town& grey = make_town(*this, kGreyTown, {.territory = 3, .plots = 4, .collectors = 3});
  make_grey_farm(*this, plot_at({1810, 1000}, grey, 1), 5);
  make_grey_market(*this, plot_at({1920, 1000}, grey, 2), 21);
  make_grey_shrine(*this, plot_at({2030, 1000}, grey, 3), 30, 3);
  // Lies under kGreyCamp, which is made for plot number 4 just below; both have to move together.
  plot_at({2140, 1000}, grey, 4);
  make_camp(*this, kGreyCamp, grey, 4, 1, true);
  make_army(*this, kGreyCamp + kDoorstep, Clan::kGrey, {{22, 0, 0, 0, 0, 0, 0, 0}});

  Army& king = army(Clan::kGreen);
  king.units[UnitKind::kKing] = 1;
  king.move_to(kKing);
  // The king is moved first and then claims the nearest marker, so that his army is tied to the
  // place where it stands.
  king.claim(*this, room.all<MarkerPoint>().nearest(kKing));

  room.create<LandingZone>({700, 500}, 0);
  room.create<LandingZone>({1700, 500}, 1);
  room.create<WindMachine>({2000, 600});
  room.create<Crystal>({1400, 700});
}

void skip_tutorials(const TempDir& files) {
  files.write(kProgressFile, "[uptolevel]\nlevel=7\n[level2tutorial]\nlevel2t=0\n");
  files.write(kConquestAdviceFile, "[speechsave]\nspeech=1\n");
}

void mark_conquest_entered(const TempDir& files) {
  // The size of 1 and the amount of 2 match what begin_island() sets for its default size.
  files.write(kConquestSettingsFile,
              "[randomisland]\nsize=1\n[randomfactions]\namount=2\n[worldseed]\nseed=1\n"
              "[deletetrees]\ntrees=1\n[newlevel]\nlevel=0\n"
              "[deleteexistingarmiesandbuildings]\nexists=1\n");
}

std::string_view world_file_of(int level) {
  return level == kConquestLevel ? kConquestWorldFile : kCampaignWorldFile;
}

void begin_island(TestGame& game, int level, int conquest_size) {
  game.globals.islandsize = conquest_size;
  // One more faction than the size, up to four: size 1 gives 2, size 3 gives 4, and so does size
  // 5. Both globals are set before the room is entered, so that the island begins with them.
  game.globals.totalfactions = std::min(conquest_size + 1, 4);
  game.seed_from_clock();
  game.enter_afresh(island_room(level));
  game.step(kPlayFrame);
  // The speech is removed rather than tapped through, so play is released by hand below if it is
  // still held.
  game.room.destroy_all<SpeechPanel>();
  if (game.globals.dontdeselect) release_play(game);
}

void tap_continue(TestGame& game, int level) {
  game.step(2);
  game.tap(level == kConquestLevel ? kContinueConquest : kContinueCampaign);
}

void continue_island(TestGame& game, int level) {
  tap_continue(game, level);
  // Waits for the room of this very level, so that a Continue leading to another island fails here
  // and not in a later comparison.
  if (!game.step_until([&] { return level_of(game.room_id()) == level; }, kCurtainFrames)) {
    throw std::runtime_error("Continue does not lead to the island");
  }
  run_to_restore(game);
}

void run_to_restore(TestGame& game) { game.step(kRestoreFrame); }

void play_busily(TestGame& game, int frames) {
  constexpr int kFramesBetweenOrders = 300;
  conquer_grey_land(game);
  run_map(game);
  // Orders go out every 300 frames, so 1000 frames mean four rounds, at 0, 300, 600 and 900, and
  // up to 1200 frames of play. A pending battle ends both the wait and the loop, because the map
  // cannot go on before it is met.
  for (int frame = 0; frame < frames && !battle_pending(game); frame += kFramesBetweenOrders) {
    give_orders(game);
    game.step_until([&] { return battle_pending(game); }, kFramesBetweenOrders);
  }
  leave_things_half_done(game);
  // Long enough for the last orders to get under way, but not to be finished; the pause then holds
  // them in that state.
  game.step(20);
  pause_map(game);
  game.step();
}

void save_now(TestGame& game) {
  game.room.first<MapController>()->hooks().save_world(game);
  // Follows the save at once, so that a test can open the files as soon as this returns.
  game.storage.finish_saving();
}

std::multiset<std::string> lasting_state(Game& game) {
  // A multiset, so the order of the instances does not matter, yet two equal things in one place
  // still count as two.
  std::multiset<std::string> state;
  for (Instance& each : game.room.all<Instance>().where(is_saved_type)) note_instance(state, each);
  for (const Town& town : game.room.all<Town>()) {
    if (town.owner != Clan::kGreen) continue;
    // The count of idle workers is dropped as fleeting with the other fields, but for the player's
    // own towns it has to last, so it is added back here.
    state.insert("idle at " + place_of(town.position()) + ": " + std::to_string(town.slimeworkers));
  }
  Fields globals;
  game.globals.describe(globals);
  note_values(state, globals, {"coins", "card", "point", "armycount", "killed"});
  Fields counters;
  game.room.first<Island>()->describe(counters);
  note_values(state, counters, {"total", "kingbattles", "upgraded", "special", "speechturn"});
  return state;
}

}  // namespace oozeholm
