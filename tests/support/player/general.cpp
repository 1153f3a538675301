#include "support/player/general.h"

#include <algorithm>

#include "map/armies/meeting.h"
#include "map/controller/map_controller.h"
#include "map/endings/outcome.h"
#include "support/player/ambitions.h"
#include "support/player/hands.h"
#include "support/player/orders.h"
#include "towns/army.h"
#include "towns/buildings/building.h"
#include "towns/town/camp.h"
#include "towns/town/town.h"

namespace oozeholm {
namespace {

constexpr Clan kUs = Clan::kGreen;

// An army's strength over that of all it would have to fight.
constexpr double kOddsForKing = 1.9;
constexpr double kOdds = 1.4;
/// A full army can only wear the enemy down for the next one.
constexpr double kOddsWhenFull = 0.6;
/// The enemy may have grown during the march.
constexpr double kOddsSlack = 0.8;

constexpr int kFullEnough = 92;
constexpr int kSmallestOrder = 5;
/// With this much to spend a new army is raised, even while another waits for recruits.
constexpr int kCoinsToSpare = 150;
/// In strength. Two armies may set out against more.
constexpr double kWorkForOneArmy = 64;
constexpr std::size_t kTargetsWeighed = 5;
/// Pixels from a town's doorstep.
constexpr double kAtHome = 60;
/// Pixels within which a rival army is a danger to the king.
constexpr double kAlarm = 500;
/// In strength, for the way to a shelter.
constexpr double kRiskPerPixel = 0.1;

double odds_wanted(const UnitCounts& units) {
  if (units[UnitKind::kKing] > 0) return kOddsForKing;
  return army_size(units) >= kFullEnough ? kOddsWhenFull : kOdds;
}

/// A town, a camp, or an army in the open.
struct Enemy {
  Point at;
  double reach;
  double strength;
  bool worth_a_march = true;
  bool forbidden = false;  ///< Beating it would end the island too soon.
  bool king = false;
};

class General {
 public:
  General(Hands& hands, const Ambitions& ambitions)
      : hands_(hands), game_(hands.game()), ambitions_(ambitions) {}

  void command() {
    for (int territory = 1; territory <= kMostTerritories; ++territory) {
      const Town* town = town_of(game_, territory);
      if (town && recruits(*town)) recruit_in(*town);
    }
    survey();
    std::vector<Handle<const Army>> ours;
    for (const Army& army : armies(kUs)) ours.emplace_back(army);
    for (const auto& army : ours) {
      if (!army) continue;
      if (army->has_king() && is_too_hot(*army, army->position(), 0)) {
        take_shelter(*army);
      } else if (army->path.finished()) {
        direct(*army);
      }
    }
  }

 private:
  using ArmyWalk = decltype(std::declval<Instances<const Army>>().where(&in_play));
  ArmyWalk armies(Clan clan) const { return game_.room.all<Army>(clan).where(&in_play); }

  // ---- Recruiting ----

  const Building* barracks_of(const Town& town) const {
    const auto serves = [&](const Building& each) {
      return each.linkedtotown == town.linkedtotown && each.in_service();
    };
    return game_.room.all<Building>(BuildingKind::kBarracks).where(serves).first();
  }

  /// The strongest army at a town defends it, so none is raised where the king is to fight.
  bool recruits(const Town& town) const {
    const bool left_to_king =
        ambitions_.king_fights && town.linkedtotown == ambitions_.territory_to_hold;
    return town.owner == kUs && !left_to_king && barracks_of(town);
  }

  int room_for_recruits(const Town& town) const {
    bool others_wait = false;
    for (const Army& army : armies(kUs)) {
      if (army.size() >= kFullEnough) continue;
      if (army.linkedtotown == town.linkedtotown) return kFullArmySize - army.size();
      others_wait = true;
    }
    const Globals& globals = game_.globals;
    const bool may_raise = globals.currentarmycount[kUs] < globals.maxarmycount[kUs];
    return may_raise && (!others_wait || globals.coins[kUs] >= kCoinsToSpare) ? kFullArmySize : 0;
  }

  int affordable(const Town& town, UnitKind kind) const {
    const UnitTerms& terms = kUnitTerms[kind];
    int most = std::min(game_.globals.coins[kUs] / terms.coins,
                        town.townslimefood.held / terms.goods.food);
    if (terms.goods.resources > 0) {
      most = std::min(most, town.townslimeresources.held / terms.goods.resources);
    }
    return most;
  }

  /// The best warriors, since an army's size is limited. Big slimes need no resources.
  void recruit_in(const Town& town) {
    const int room = room_for_recruits(town);
    for (const UnitKind kind :
         {UnitKind::kHeavy, ambitions_.numbers ? UnitKind::kSlime : UnitKind::kBig}) {
      const int weight = kUnitTerms[kind].weight;
      const int count = std::min(room / weight, affordable(town, kind));
      if (count * weight >= kSmallestOrder) {
        by_taps::recruit(hands_, *barracks_of(town), kind, count);
        return;
      }
    }
  }

  // ---- Marching ----

  bool is_last_king(const Army& army) const {
    const int kings_to_beat = game_.room.first<MapController>()->winmap;
    return army.has_king() && is_rival(army.clan) && game_.globals.winpoint + 1 >= kings_to_beat;
  }

  /// The crystals stand in the even territories.
  bool is_last_crystal(const Town& town) const {
    const auto is_wanted = [](const Town& each) {
      return each.linkedtotown % 2 == 0 && each.owner != kUs;
    };
    return game_.globals.currentlevel == kCrystalLevel && is_wanted(town) &&
           game_.room.all<Town>().where(is_wanted).count() == 1;
  }

  void survey() {
    for (const Town& town : game_.room.all<Town>()) {
      if (town.owner == kUs) continue;
      enemies_.push_back({.at = town.doorstep(),
                          .reach = kTownReach,
                          .strength = strength({}, {town.watchtower, town.gatewall}),
                          .forbidden = ambitions_.play_on && is_last_crystal(town)});
    }
    for (const Camp& camp : game_.room.all<Camp>()) {
      const Town* town = town_of(game_, camp.linkedtotown);
      if (camp.y <= 0 || camp.falling() || !town) continue;
      enemies_.push_back({.at = camp.position() + kDoorstep,
                          .reach = kCampReach,
                          .strength = strength({}, {camp.watchtower, camp.gatewall}),
                          .worth_a_march = ambitions_.camps || town->owner == kUs});
    }
    const std::size_t places = enemies_.size();
    for (const Army& army : game_.room.all<Army>().where(&in_play)) {
      if (army.clan != kUs) note_army(army, places);
    }
  }

  void note_army(const Army& army, std::size_t places) {
    const bool forbidden = ambitions_.play_on && is_last_king(army);
    for (Enemy& place : std::span(enemies_).first(places)) {
      if (distance(place.at, army.position()) > place.reach) continue;
      place.strength += strength(army.units);
      place.forbidden |= forbidden;
      place.king |= army.has_king();
      return;
    }
    // One that marches would be gone by the time we came.
    const bool stays = army.path.finished() && ambitions_.territory_to_hold == 0;
    enemies_.push_back(
        {army.position(), kArmyReach, strength(army.units), stays, forbidden, army.has_king()});
  }

  bool can_fight_through(const Army& army, Point goal) const {
    const std::optional<Path> route = find_route(game_, army.position(), goal);
    if (!route) return false;
    double resistance = 0;
    for (const Enemy& enemy : enemies_) {
      if (!leads_into(*route, army.position(), enemy.at, enemy.reach)) continue;
      if (enemy.forbidden) return false;
      resistance += enemy.strength;
    }
    return strength(army.units) >= odds_wanted(army.units) * resistance;
  }

  /// The rival armies near a point that are free to march.
  double danger_at(Point point) const {
    double danger = 0;
    for (const Army& army : game_.room.all<Army>().where(&in_play)) {
      if (is_rival(army.clan) && !army.has_king() && distance(army.position(), point) < kAlarm) {
        danger += strength(army.units);
      }
    }
    return danger;
  }

  /// Whether the king would be at risk there, after beating so much strength.
  bool is_too_hot(const Army& king, Point point, double beaten) const {
    return ambitions_.territory_to_hold == 0 &&
           strength(king.units) < kOdds * danger_at(point) + beaten;
  }

  /// In the town that is safest, by its defences and the armies around it.
  void take_shelter(const Army& king) {
    const Town* best = nullptr;
    double least_risk = 0;
    for (const Town& town : game_.room.all<Town>()) {
      if (town.owner != kUs) continue;
      const double risk = danger_at(town.doorstep()) -
                          strength({}, {town.watchtower, town.gatewall}) +
                          kRiskPerPixel * distance(king.position(), town.doorstep());
      if ((best && risk >= least_risk) || !can_fight_through(king, town.doorstep())) continue;
      best = &town;
      least_risk = risk;
    }
    if (!best) return;
    const Point bound_for = king.path.finished() ? king.position() : king.path.points().back();
    if (distance(bound_for, best->doorstep()) > kAtHome) hands_.march(king, best->doorstep());
  }

  bool is_taken_on(const Enemy& enemy) const {
    const auto heads_there = [&](const Army& army) {
      return !army.path.finished() && distance(army.path.points().back(), enemy.at) < enemy.reach;
    };
    return enemy.strength < kWorkForOneArmy && armies(kUs).where(heads_there).any();
  }

  std::optional<Point> choose_target(const Army& army) const {
    std::vector<const Enemy*> targets;
    for (const Enemy& enemy : enemies_) {
      if (enemy.worth_a_march && !enemy.forbidden && !is_taken_on(enemy) &&
          strength(army.units) >= odds_wanted(army.units) * enemy.strength &&
          !(army.has_king() && is_too_hot(army, enemy.at, enemy.strength))) {
        targets.push_back(&enemy);
      }
    }
    // A king's fall is the end of his whole clan, and worth a longer march.
    std::ranges::stable_sort(targets, {}, [&](const Enemy* enemy) {
      const bool decisive = enemy->king && strength(army.units) > enemy->strength;
      return distance(enemy->at, army.position()) / (decisive ? 3 : 1);
    });
    targets.resize(std::min(targets.size(), kTargetsWeighed));
    for (const Enemy* target : targets) {
      if (can_fight_through(army, target->at)) return target->at;
    }
    return std::nullopt;
  }

  /// Where it finds recruits, or else shelter.
  const Town* choose_base(const Army& army) const {
    if (ambitions_.territory_to_hold != 0 && (army.has_king() || !ambitions_.king_fights)) {
      return town_of(game_, ambitions_.territory_to_hold);
    }
    const auto ours = game_.room.all<Town>().where([](const Town& at) { return at.owner == kUs; });
    const auto recruiting = ours.where([this](const Town& at) { return recruits(at); });
    return recruiting.any() ? recruiting.nearest(army.position()) : ours.nearest(army.position());
  }

  void direct(const Army& army) {
    std::optional<Point> goal = choose_target(army);
    const Town* base = choose_base(army);
    if (!goal && base && distance(army.position(), base->doorstep()) > kAtHome &&
        can_fight_through(army, base->doorstep())) {
      goal = base->doorstep();
    }
    if (goal) hands_.march(army, *goal);
  }

  Hands& hands_;
  const Game& game_;
  const Ambitions& ambitions_;
  std::vector<Enemy> enemies_;
};

}  // namespace

void command_armies(Hands& hands, const Ambitions& ambitions) {
  General(hands, ambitions).command();
}

bool worth_fighting(const Meeting& meeting) {
  const Force& ours = meeting.force_of(kUs);
  return strength(ours) >=
         kOddsSlack * odds_wanted(ours.units) * strength(meeting.force_against(kUs));
}

}  // namespace oozeholm
