/*
 * Gets a town ready for play. It first brings the ordered and the standing figures into line,
 * then, on campaign levels, adds the points for the rivals and fills the sharing slots from that
 * level's plan. Partners and route points are looked up once, here, so they must be in the room
 * before this runs.
 */
#include "towns/town/set_up.h"

#include <span>

#include "core/game.h"
#include "core/levels.h"

namespace oozeholm {
namespace {

// One link serves both towns and uses the same slot number at each end, counted from 1. {3, 4, 1,
// 1} puts town 4 in slot 1 of town 3, and town 3 in slot 1 of town 4, by way of waypoint 1.
struct Link {
  int one;  ///< Territories.
  int other;
  int slot;
  int waypoint = 0;
};

// Within a level, a town must not have the same slot in two links, or the later link would
// overwrite the earlier.
constexpr Link kLevel1Links[]{{1, 2, 1}};
constexpr Link kLevel2Links[]{{1, 2, 1},    {1, 3, 2}, {2, 3, 3},    {2, 4, 4}, {3, 4, 1, 1},
                              {3, 5, 4, 2}, {4, 5, 2}, {4, 6, 3, 3}, {5, 6, 1}, {5, 7, 3}};
constexpr Link kLevel3Links[]{{1, 2, 1}, {1, 3, 2}, {2, 3, 3}};
constexpr Link kLevel4Links[]{
    {1, 2, 1}, {2, 3, 2},  {2, 4, 3}, {2, 5, 4},  {3, 4, 1}, {4, 5, 2},   {5, 6, 1},   {5, 7, 3},
    {6, 7, 2}, {6, 12, 3}, {7, 8, 1}, {7, 10, 4}, {8, 9, 2}, {10, 11, 1}, {11, 12, 2}, {12, 13, 1}};
constexpr Link kLevel5Links[]{{1, 2, 1},  {1, 11, 2}, {2, 4, 2},  {3, 4, 1},  {4, 5, 3},
                              {5, 6, 1},  {6, 7, 2},  {6, 8, 3},  {6, 10, 4}, {8, 9, 1},
                              {8, 10, 2}, {9, 10, 3}, {10, 11, 1}};
constexpr Link kLevel6Links[]{{1, 2, 1}, {1, 8, 2}, {2, 3, 2}, {3, 4, 1},
                              {4, 5, 2}, {5, 6, 1}, {6, 7, 2}, {7, 8, 1}};

// The default of 0 for `town_to_defend_from` matches no town, as territories count from 1.
struct LevelPlan {
  std::span<const Link> links;
  bool attack_own_towns = false;  ///< The rivals also get attack points at their own towns.
  int town_to_defend_from = 0;    ///< The territory whose town counts as a defence point.
};

// Rows stand in level order, because the level picks its row.
constexpr PerLevel<LevelPlan> kLevelPlans{{
    {.links = kLevel1Links},
    {.links = kLevel2Links, .town_to_defend_from = 4},
    {.links = kLevel3Links, .attack_own_towns = true},
    {.links = kLevel4Links},
    {.links = kLevel5Links},
    {.links = kLevel6Links},
}};

/// An island without rivals has no points for them to hold or to attack.
void make_points(Game& game, const Town& town, const LevelPlan& plan,
                 std::span<const Clan> rivals) {
  if (rivals.empty()) return;
  for (const Clan clan : rivals) {
    // A rival normally gets no attack point at a town of its own. With two rivals, a green town
    // gets two points and a town of either rival gets one, or two where the plan has
    // `attack_own_towns`.
    if (clan != town.owner || plan.attack_own_towns) {
      game.room.create<AttackPoint>(town.doorstep(), clan);
    }
  }
  // Each town gets a single one of these, however many rivals there are.
  game.room.create<AiPoint>(town.doorstep(), town.linkedtotown == plan.town_to_defend_from ? 1 : 0);
}

void fill_slots(Game& game, Town& town, std::span<const Link> links) {
  for (const Link& link : links) {
    if (link.one != town.linkedtotown && link.other != town.linkedtotown) continue;
    const auto on_link = [&](const ShareRoutePoint& point) {
      return point.waypoint == link.waypoint;
    };
    // Fills only this town's end; the partner's end is filled when the partner is set up. For town
    // 4, {2, 4, 4} writes index 3 with town 2 as partner. The whole slot is replaced, so its other
    // fields return to their defaults.
    town.sharing.at(static_cast<std::size_t>(link.slot - 1)) = {
        .partner = town_of(game, link.one == town.linkedtotown ? link.other : link.one),
        .waypoint = game.room.all<ShareRoutePoint>().where(on_link).first()};
  }
}

}  // namespace

void set_up(Game& game, Town& town) {
  if (is_rival(town.owner)) {
    // Starts the record from the stock that the town has now, so that later stock is not measured
    // against an unset figure.
    for (const Good good : kGoods) town.stagnation[good].last_seen = town.stock(good).predicted;
  }
  // No work is under way yet, so what is ordered and what stands must agree. The level is copied
  // from the standing figure, the defences from the ordered ones.
  town.predictedtownlevel = town.townlevel;
  town.drawwatchtower = town.watchtower;
  town.drawgatewall = town.gatewall;

  const int level = game.globals.currentlevel;
  // Other levels have no row in the plans, so this must come before the lookup.
  if (!is_campaign_level(level)) return;
  const LevelPlan& plan = kLevelPlans[level];
  make_points(game, town, plan, rival_clans_on(level));
  fill_slots(game, town, plan.links);
}

}  // namespace oozeholm
