// The balloons that bring the red armies of level 3, and the places they fly from and to.
#pragma once

#include "core/unit_kind.h"
#include "towns/points.h"

namespace oozeholm {

/// Must lie where an army can walk.
class LandingZone final : public MapPoint {
 public:
  static constexpr int kCount = 7;

  explicit LandingZone(int number = 0) : landingzone(number) {}

  std::string type_name() const override { return "obj_balloonlandingzone"; }
  void describe(Fields& fields) override;

  int landingzone;  ///< From 0.
};

/// Out at sea. A balloon comes from the one nearest to its landing zone, and goes back there.
class BalloonStart final : public MapPoint {
 public:
  BalloonStart(int side, int number) : startingposition(side), pointonmap(number) {}

  std::string type_name() const override { return "obj_balloonstartpoint"; }
  void describe(Fields& fields) override;

  int startingposition;
  int pointonmap;
};

/// Warns of a landing: on the ground, or at the edge of the screen while it lies outside the view.
class LandingTarget final : public Instance {
 public:
  LandingTarget();

  void draw(const Game& game, Canvas& canvas) const override;
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_landingtarget"; }
};

/// Its position is that of its shadow.
class Balloon final : public Instance {
 public:
  /// Stored as numbers.
  enum class Leg { kAwaited, kComing, kLanded, kLeaving };

  Balloon();

  void step(Game& game) override;
  void destroy(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_redslimearmyballoon"; }
  void describe(Fields& fields) override;

  /// Makes it the balloon's `landingzone`, and marks it unless the balloon has already landed.
  void aim_at(Game& game, LandingZone& zone);

  Leg movingtozone = Leg::kAwaited;
  UnitCounts cargo;           ///< `createredslimes` and its fellows. Never a king.
  int timebeforeliftoff = 0;  ///< Frames before it sets out, or before it leaves again.
  Handle<LandingZone> landingzone;

 private:
  bool waits();
  void land(Game& game);
  bool unload(Game& game);

  Handle<LandingTarget> target_;
};

/// Marks the zone at once; the balloon sets out a little later.
Balloon& launch_balloon(Game& game, LandingZone& zone, const UnitCounts& cargo);

}  // namespace oozeholm
