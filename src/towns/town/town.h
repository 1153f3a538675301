// A town: the one record of a territory's owner, goods, people, defences and links.
#pragma once

#include <array>

#include "towns/balance.h"
#include "towns/points.h"

namespace oozeholm {

class Town;

/// What a town sends to a partner.
enum class Sharing { kNothing, kBoth, kFood, kResources, kCount };

/// A link has the same slot at both of its towns.
struct ShareSlot {
  Handle<Town> partner{};
  Sharing status = Sharing::kNothing;
  Handle<ShareRoutePoint> waypoint{};
};

/// How a rival town notices that a stock is getting nowhere.
struct Stagnation {
  int last_seen = 0;  ///< The predicted stock at the previous turn.
  int incomes = 0;    ///< Incomes in a row that only brought it back there.
};

class Town final : public Instance {
 public:
  enum Timer { kSetUp = 1, kTurn = 2, kSellOff = 3 };
  static constexpr int kShareSlots = 6;

  Town();

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void end_step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_map_town"; }
  void describe(Fields& fields) override;

  Point doorstep() const { return position() + kDoorstep; }

  Stock& stock(Good good) { return good == Good::kFood ? townslimefood : townslimeresources; }
  const Stock& stock(Good good) const {
    return good == Good::kFood ? townslimefood : townslimeresources;
  }
  bool can_pay(Cost cost) const;
  void pay(Cost cost);
  void earn(Cost goods) { pay({-goods.food, -goods.resources}); }

  /// A collector is back, and becomes a worker if one is due to.
  void take_collector_in();
  void retrain_free_collectors();

  /// The slot that links it with another town, or null.
  ShareSlot* slot_toward(const Town& other);
  const ShareSlot* slot_toward(const Town& other) const;

  Clan owner = Clan::kGrey;
  int linkedtotown = 0;  ///< Its territory.
  int totalbuildingplots = 0;
  bool selected = false;      ///< Its territory is the selected one.
  bool infoselected = false;  ///< Its own buttons are open.

  Stock townslimefood;
  Stock townslimeresources;
  Point foodlocation;  ///< From the town to the middle of its piles.
  Point resourcelocation;
  int addtotownforplayer = 0;  ///< Frames toward the next drip.

  // The first of each pair is what stands, the second includes what is being built.
  int townlevel = 1;
  int predictedtownlevel = 1;
  int drawwatchtower = 0;
  int watchtower = 0;
  bool drawgatewall = false;
  bool gatewall = false;

  int barracksinzone = 0;  ///< Finished ones.
  int archeryinzone = 0;

  int totalslimeworkersfree = 0;  ///< The population; 0 until the first settlers have come.
  int slimeworkers = 0;           ///< Those without a job.
  int slimeresourcecolletors = 0;
  int slimeresourcecolletorsfree = 0;
  int slimeresourcecolletorstochangetoslimeworkers = 0;  ///< As soon as they are home.
  int totalrequired = 0;   ///< Workers and collectors that are asked for and not yet sent.
  int departure_wait = 0;  ///< Frames before the next of them may leave.

  std::array<ShareSlot, kShareSlots> sharing;
  int slimeworkerhold = 0;  ///< Frames before the next share trip may leave.

  int addincomes = 0;  ///< A rival's turns since its last income.
  PerGood<Stagnation> stagnation;
};

/// The town of a territory, or null.
Town* town_of(Game& game, int territory);
const Town* town_of(const Game& game, int territory);

/// Links two towns through the slot, counted from 1, with nothing being sent.
void link_towns(Town& one, Town& other, int slot);

/// Where the house that brings a town to a level stands, from the town. Level 1 is the hall.
Point house_spot(int level);

}  // namespace oozeholm
