// The beetle that wanders over the field until it is poked or the fight starts.
#pragma once

#include "battlefield/field_object.h"
#include "battlefield/markers.h"

namespace oozeholm {

class Bug final : public FieldObject {
 public:
  enum Timer { kNewWhim };

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void step(Game& game) override;
  void end_step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_bug"; }
  void describe(Fields& fields) override;

 private:
  void await_whim(Game& game);
  void wander(Game& game);
  void crawl(const Game& game, Point toward, double length);

  bool fleeing_ = false;
  double bugspeed_ = 0;  ///< Pixels a frame while it wanders.
  Point goal_;
  Point last_position_;
};

/// Sends a wandering bug off toward `heading`.
class BugBlock final : public Marker {
 public:
  BugBlock(Facing heading, Size size) : Marker(size), heading_(heading) { join_group(heading); }
  std::string type_name() const override;

 private:
  Facing heading_;
};

/// Where a fleeing bug vanishes.
class BugEndPoint final : public Marker {
 public:
  BugEndPoint() : Marker({32, 32}) {}
  std::string type_name() const override { return "obj_bugendpoint"; }
};

}  // namespace oozeholm
