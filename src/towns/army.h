// An army on the map: its units, its orders, and its walk along a route.
#pragma once

#include "platform/path.h"
#include "towns/balance.h"
#include "towns/points.h"

namespace oozeholm {

/// Grouped by its clan.
class Army final : public Instance {
 public:
  enum Timer { kSetOff = 0, kEndDeselection = 2, kEndSelection = 3 };

  explicit Army(Clan owner, const UnitCounts& counts = {});

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return with_clan_word("obj_{}slimearmyicon", clan); }
  void describe(Fields& fields) override;

  /// False for the sentinels above the map, which stand in no territory and take no part in play.
  bool on_island() const { return y > 0; }
  int size() const { return army_size(units); }
  bool has_king() const { return units[UnitKind::kKing] > 0; }
  /// True from the frame after a route was attached until its end, also while the map is paused.
  bool walking() const { return walking_; }

  /// Replaces any route it had, and sets off in the next frame. Without a way there, or for an army
  /// that cannot move, it is false and nothing changes.
  bool march_to(Game& game, Point goal);
  /// The same, and the point becomes its `target`.
  bool march_to(Game& game, MarkerPoint& goal);
  /// Drops its route and stays where it is.
  void halt();
  /// Makes the point its `target`, and gives up the one it had. Null claims none.
  void claim(Game& game, MarkerPoint* point);
  void leave_defence_point();
  /// Its size, on a badge below it. `ArmyBadges` draws it.
  void draw_badge(Canvas& canvas) const;

  const Clan clan;
  UnitCounts units;
  bool selected = false;
  int linkedtotown = 0;  ///< The territory it stands in.
  int markers = 0;       ///< Above 0 while it has a route.
  Path path;

  // The player's armies.
  Handle<MarkerPoint> target;  ///< Where it stands, or is going.
  bool drawdots = false;       ///< Its route is shown.
  bool looping = false;        ///< It has a route that the player gave it.
  bool dbclick = false;        ///< The tap that selected it is over, so the next one is an order.
  bool pathchange = false;     ///< It had a route when it was selected.

  // The rivals' armies.
  bool unitcanmove = true;
  int movecounter = 0;
  Handle<AiPoint> defencetarget;
  bool madeattackchoice = false;  ///< It has been sent on a march.
  int count = 0;                  ///< Frames walked on its present route.

 private:
  void walk();
  void choose_picture(const Game& game);
  void find_territory(const Game& game);
  void draw_route(Canvas& canvas) const;

  bool walking_ = false;
  Point shown_at_;    ///< From its position to its picture.
  Point located_at_;  ///< Where `linkedtotown` was last looked up.
};

/// Draws every army's badge over all the armies, so that one standing in front hides no other's.
class ArmyBadges final : public Instance {
 public:
  void create(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_armybadges"; }
};

/// Takes an army out of play: it gives up its points, and its clan may raise another.
void remove_army(Game& game, Army& army);

}  // namespace oozeholm
