/*
 * Stages an island for economy tests straight in an empty room, with stub instances in place of
 * the map's island and buttons. The constructor sets the globals, creates the island, lays out
 * three territories of cells, town, plots and trees, links the towns and starts the map running.
 * The other methods then change that scene. accounting_fault stands apart: it recounts a town's
 * slimes from the instances in the room and compares them with the town's own counters.
 */
#include "support/small_island.h"

#include "towns/running_state.h"
#include "towns/workers/share_worker.h"
#include "towns/workers/town_worker.h"

namespace oozeholm {
namespace {

constexpr double kTerritoryWidth = 400;
constexpr double kCellSide = 50;
// Offsets from the town's centre. In territory 1 the town stands at x 200, so plot 1 is at x 90
// and plot 5 straight below the town.
constexpr Point kPlotOffsets[kMostPlots]{
    {-110, -150}, {110, -150}, {-120, 90}, {120, 90}, {0, 190}};

struct BareIsland final : Island {
  void timer(Game&, int) override {}
  std::string type_name() const override { return "HUD_control_map"; }
};
struct BarePlayButton final : PlayButtonBase {
  std::string type_name() const override { return "obj_map_playbutton"; }
};
struct BarePauseButton final : PauseButtonBase {
  std::string type_name() const override { return "obj_map_pausebutton"; }
};

}  // namespace

SmallIsland::SmallIsland(std::uint32_t seed, int level) : game(files, empty_room) {
  game.random.reseed(seed);
  game.globals.currentlevel = level;
  game.globals.maxarmycount[Clan::kRed] = 3;
  game.room.background = rgb(0x86c25a);
  // Has to come before block(), which reaches the path grid through island().
  game.room.create<BareIsland>({});
  block({kPond});
  lay_out(1, Clan::kGreen);
  lay_out(2, Clan::kRed);
  lay_out(3, Clan::kGrey);
  link_towns(town(1), town(2), 1);
  link_towns(town(2), town(3), 2);
  island().forests.lay_to_rest(game);
  run();
}

void SmallIsland::lay_out(int territory, Clan owner) {
  const double left = (territory - 1) * kTerritoryWidth;
  // Cells are placed by their centres, half a side in from the edge: x runs 25, 75 and so on to
  // 375, eight to a row of the 400 px territory.
  for (double y = kCellSide / 2; y < kViewSize.height; y += kCellSide) {
    for (double x = kCellSide / 2; x < kTerritoryWidth; x += kCellSide) {
      game.room.create<TerritoryCell>({left + x, y}, territory);
    }
  }
  const bool grey = owner == Clan::kGrey;
  // Each town has three slimes in all: two workers and a collector, or three collectors when it is
  // grey.
  const Town& made = make_town(game, {left + kTerritoryWidth / 2, kViewCentre.y},
                               {.territory = territory,
                                .owner = owner,
                                .plots = kMostPlots,
                                .food = 100,
                                .resources = 100,
                                .workers = grey ? 0 : 2,
                                .collectors = grey ? 3 : 1,
                                .foodlocation = {-80, 0},
                                .resourcelocation = {80, 0}});
  for (int number = 1; const Point offset : kPlotOffsets) {
    make_plot(game, made.position() + offset, made, number, number == 1 ? territory : 0);
    ++number;
  }
  // Two rows of six, 20 px apart. Within a row x runs from 50 to 130, so the rows are centred on
  // plot 1 at x 90.
  for (int tree = 0; tree < kTreesPerZone; ++tree) {
    game.room.create<Tree>({left + 50 + tree % 6 * 16, 130.0 + tree / 6 * 20}, territory);
  }
}

// The map's state follows from which button is in the room, so pausing swaps the pause button for
// a play button, and run() does the reverse.
void SmallIsland::pause() {
  game.room.destroy_all<PauseButtonBase>();
  game.room.create<BarePlayButton>({});
}

void SmallIsland::run() {
  game.room.destroy_all<PlayButtonBase>();
  game.room.create<BarePauseButton>({});
}

void SmallIsland::block(const std::vector<Box>& obstacles) {
  island().grid = PathGrid(Box::from_corner({}, kViewSize), obstacles);
}

PlotIcon* SmallIsland::plot(int territory, int number) {
  const auto is_it = [=](const PlotIcon& icon) {
    return icon.linkedtotown == territory && icon.plot == number;
  };
  return game.room.all<PlotIcon>().where(is_it).first();
}

// The plot must still be free, since the result of plot() is used without a check for null.
Building& SmallIsland::building(int territory, int number, BuildingKind kind) {
  return make_finished_building(game, *plot(territory, number), kind);
}

// Needs the fifth plot to be free still, as its icon gives way to the mine and supplies the
// position.
Mine& SmallIsland::mine(int territory) {
  PlotIcon& last = *plot(territory, kMostPlots);
  game.room.destroy(last);
  return make_mine(game, last.position() + kBuildingOffset, town(territory), kMostPlots, {24, 20});
}

void SmallIsland::set_stocks(Town& town, int food, int resources) {
  town.townslimefood = {food, food};
  town.townslimeresources = {resources, resources};
}

// Starts from the slimes idle in the town's pools and adds those that are out, so that each is
// counted once wherever it is. The first fault found is the one returned.
std::string accounting_fault(const Game& game, const Town& town) {
  int workers = town.slimeworkers;
  int collectors = town.slimeresourcecolletorsfree;
  for (const Workplace& place : game.room.all<Workplace>()) {
    if (place.linkedtotown != town.linkedtotown) continue;
    const auto serves = [&](const Townsfolk& slime) { return slime.workplace.get() == &place; };
    const int sent = place.slimeworkersonroute + place.slimeworkers;
    // The place's counters must match the slimes whose handle points at it: workers both on the
    // way and inside, but collectors only on the way.
    if (game.room.all<TownWorker>().where(serves).count() != sent ||
        game.room.all<Collector>().where(serves).count() != place.slimecollectoronroute) {
      return place.type_name() + " counts other slimes than serve it";
    }
    workers += is_rival(town.owner) ? sent : place.staff();
    collectors += place.slimecollectoronroute;
  }
  // A slime sharing goods belongs to the town it will return to, whichever town it is near.
  for (const ShareWorker& slime : game.room.all<ShareWorker>()) {
    collectors += slime.toreturnhome.get() == &town;
  }

  const int population = kSlimesPerLevel * town.predictedtownlevel;
  // Sending a worker out must not change the sum: two idle and one collector make three, and so do
  // one idle, one sent and one collector. Grey towns are exempt.
  if (town.owner != Clan::kGrey && workers + town.slimeresourcecolletors != population) {
    return "the workers do not add up";
  }
  if (collectors != town.slimeresourcecolletors) return "the collectors do not add up";
  // The sums alone would miss this: a pool of -1 with three workers sent still adds up to two.
  if (town.slimeworkers < 0 || town.slimeresourcecolletorsfree < 0) return "a pool is negative";
  for (const Good good : kGoods) {
    const Stock& stock = town.stock(good);
    if (stock.held < 0 || stock.predicted < stock.held) return "a stock is out of order";
  }
  return {};
}

}  // namespace oozeholm
