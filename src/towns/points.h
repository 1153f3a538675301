// The unseen points on an island at which armies stand, and toward which they and traders walk.
#pragma once

#include "core/clan.h"
#include "platform/instance.h"

namespace oozeholm {

/// Whoever walks to a town, a camp or a route point stops this far from it.
inline constexpr Point kDoorstep{0, -4};

class MapPoint : public Instance {
 protected:
  MapPoint();
};

/// Where an army can stand.
class MarkerPoint final : public MapPoint {
 public:
  std::string type_name() const override { return "obj_slimearmymarkerpoint"; }
  void describe(Fields& fields) override;

  bool spacefree = false;  ///< True while an army has claimed it.
};

/// A post that a rival army can hold.
class AiPoint final : public MapPoint {
 public:
  explicit AiPoint(int number = 0) : defencepoint(number) {}

  std::string type_name() const override { return "obj_aipoint"; }
  void describe(Fields& fields) override;

  int defencepoint;        ///< 0 at a town; 1 to 3 for a territory's defence points.
  bool spacefree = false;  ///< True while an army has claimed it.
};

/// A target for the armies of one rival clan, by which it is also grouped.
class AttackPoint final : public MapPoint {
 public:
  explicit AttackPoint(Clan attacker) : clan(attacker) { join_group(clan); }

  std::string type_name() const override { return with_clan_word("obj_ai{}attackpoint", clan); }

  const Clan clan;
};

/// A bend in the way between two linked towns.
class ShareRoutePoint final : public MapPoint {
 public:
  ShareRoutePoint(int number, int one_end, int other_end)
      : waypoint(number), route1(one_end), route2(other_end) {}

  std::string type_name() const override { return "obj_sharingroutepoint"; }
  void describe(Fields& fields) override;

  int waypoint;
  int route1;  ///< The territories of the two towns.
  int route2;
};

}  // namespace oozeholm
