#include "map/armies/marches.h"

#include <algorithm>

#include "core/game.h"
#include "map/armies/meeting.h"
#include "map/extras/wind_machine.h"
#include "towns/island.h"

namespace oozeholm {
namespace {

/// A weaker army waits for recruits, however open a town lies.
constexpr double kLeastMarchingStrength = 30;
/// Its own strength over that of all it would have to fight.
constexpr double kWantedOdds = 1.25;
/// An army of this size has nothing more to wait for, and takes an even chance.
constexpr int kImpatientSize = 90;
/// Here the player meets a rival for the first time, and has the whole economy to learn.
constexpr int kFirstRivalLevel = 2;

/// Who stands in the way of a route.
struct Resistance {
  double strength = 0;
  int towns = 0;
  bool player = false;
  bool rival_king = false;
};

/// One army's next move.
class Council {
 public:
  Council(Game& game, Army& army, const std::vector<Stronghold>& places, bool truce)
      : game_(game), army_(army), places_(places), truce_(truce) {}

  void decide() {
    army_.movecounter = 1;
    const std::optional<Point> quarry = choose_quarry();
    if (!quarry && army_.madeattackchoice && town_is_threatened()) return;
    army_.madeattackchoice = false;
    if (const std::optional<Point> goal = quarry ? quarry : choose_goal()) {
      army_.madeattackchoice = army_.march_to(game_, *goal);
      if (army_.madeattackchoice) army_.leave_defence_point();
    } else if (const Town* base = choose_base()) {
      gather_at(*base);
    }
  }

 private:
  bool hostile(const Army& other) const { return other.clan != army_.clan && in_play(other); }

  bool town_is_threatened() const {
    const Town* town = town_of(game_, army_.linkedtotown);
    const auto intrudes = [this](const Army& other) {
      return hostile(other) && other.clan != Clan::kGrey &&
             other.linkedtotown == army_.linkedtotown;
    };
    return town && town->owner == army_.clan && game_.room.all<Army>().where(intrudes).any();
  }

  Resistance resistance_along(const Path& route) const {
    Resistance found;
    std::vector<const Stronghold*> passed;
    for (const Stronghold& place : places_) {
      if (place.owner() == army_.clan) continue;
      if (!leads_into(route, army_.position(), place.doorstep(), place.reach())) continue;
      passed.push_back(&place);
      found.strength += strength({}, place.defences());
      found.towns += place.town() ? 1 : 0;
      found.player |= place.owner() == Clan::kGreen;
    }
    for (const Army& other : game_.room.all<Army>()) {
      if (!hostile(other)) continue;
      const auto guarded = [&](const Stronghold* place) { return place->is_guarded_by(other); };
      if (std::ranges::any_of(passed, guarded) ||
          leads_into(route, army_.position(), other.position(), kArmyReach)) {
        found.strength += strength(other.units);
        found.player |= other.clan == Clan::kGreen;
        found.rival_king |= is_rival(other.clan) && other.has_king();
      }
    }
    return found;
  }

  /// The length of the way there, if the army would go it through so many hostile towns.
  std::optional<double> safe_way_to(Point goal, int towns) const {
    const std::optional<Path> route = find_route(game_, army_.position(), goal);
    if (!route) return std::nullopt;
    const Resistance found = resistance_along(*route);
    const double odds = army_.size() >= kImpatientSize ? 1 : kWantedOdds;
    if (found.towns > towns || found.rival_king || (found.player && truce_) ||
        strength(army_.units) < odds * found.strength) {
      return std::nullopt;
    }
    return route->length();
  }

  /// A hostile town linked with one of the clan's, or a camp on the clan's own land.
  bool is_target(const Stronghold& place) const {
    const auto marks_it = [&](const AttackPoint& at) { return at.position() == place.doorstep(); };
    const auto heads_there = [&](const Army& ally) {
      return !ally.path.finished() &&
             distance(ally.path.points().back(), place.doorstep()) < place.reach();
    };
    const auto ours = [this](const ShareSlot& slot) {
      return slot.partner && slot.partner->owner == army_.clan;
    };
    return place.owner() != army_.clan &&
           (!place.town() || std::ranges::any_of(place.town()->sharing, ours)) &&
           game_.room.all<AttackPoint>(army_.clan).where(marks_it).any() &&
           !game_.room.all<Army>(army_.clan).where(heads_there).any();
  }

  /// A king who has lost his last town is hunted down, or the island would never end.
  std::optional<Point> choose_quarry() const {
    const auto players = [](const Stronghold& place) {
      return place.town() && place.owner() == Clan::kGreen;
    };
    if (std::ranges::any_of(places_, players)) return std::nullopt;
    const auto is_king = [](const Army& army) { return in_play(army) && army.has_king(); };
    const Army* king = game_.room.all<Army>(Clan::kGreen).where(is_king).first();
    if (!king || !safe_way_to(king->position(), 0)) return std::nullopt;
    return king->position();
  }

  std::optional<Point> choose_goal() const {
    if (game_.room.exists<WindMachine>()) {
      // These raiders have come for the machine, whatever guards it.
      const Town* town = town_of(game_, WindMachine::kTerritory);
      if (town && town->owner != army_.clan) return town->doorstep();
    }
    if (strength(army_.units) < kLeastMarchingStrength) return std::nullopt;

    std::optional<Point> goal;
    double shortest = std::numeric_limits<double>::infinity();
    for (const Stronghold& place : places_) {
      if (!is_target(place)) continue;
      const std::optional<double> way = safe_way_to(place.doorstep(), place.town() ? 1 : 0);
      if (!way || *way >= shortest) continue;
      goal = place.doorstep();
      shortest = *way;
    }
    return goal;
  }

  /// An army with room in its ranks waits where it can be given recruits.
  const Town* choose_base() const {
    const auto ours =
        game_.room.all<Town>().where([this](const Town& town) { return town.owner == army_.clan; });
    const auto recruiting =
        ours.where([](const Town& town) { return town.barracksinzone + town.archeryinzone > 0; });
    const auto choose = [this](const auto& towns) -> const Town* {
      const auto here = [this](const Town& town) {
        return town.linkedtotown == army_.linkedtotown;
      };
      const Town* present = towns.where(here).first();
      return present ? present : towns.nearest(army_.position());
    };
    return army_.size() < kImpatientSize && recruiting.any() ? choose(recruiting) : choose(ours);
  }

  void gather_at(const Town& base) {
    const bool there = army_.linkedtotown == base.linkedtotown;
    if (there && army_.defencetarget) return;
    const auto is_open = [&](const AiPoint& point) {
      return point.defencepoint > 0 && !point.spacefree &&
             territory_at(game_, point.position()) == base.linkedtotown &&
             safe_way_to(point.position(), 0);
    };
    AiPoint* post = game_.room.all<AiPoint>().where(is_open).nearest(army_.position());
    if (!post && (there || !safe_way_to(base.doorstep(), 0))) return;
    army_.leave_defence_point();
    army_.march_to(game_, post ? post->position() : base.doorstep());
    army_.defencetarget = post;
    if (post) post->spacefree = true;
  }

  Game& game_;
  Army& army_;
  const std::vector<Stronghold>& places_;
  bool truce_;
};

}  // namespace

int truce_frames(int level) { return level == kFirstRivalLevel ? 2 * kTruceFrames : kTruceFrames; }

void hold_council(Game& game, bool truce) {
  const std::vector<Stronghold> places = strongholds(game);
  for (Army& army : game.room.all<Army>()) {
    if (is_rival(army.clan) && in_play(army) && army.unitcanmove && !army.has_king() &&
        army.path.finished()) {
      Council(game, army, places, truce).decide();
    }
  }
}

}  // namespace oozeholm
